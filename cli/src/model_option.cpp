/*
 * Fills the section's box texts from a catalogue model chosen on the command line. AddModelOptions
 * binds the options before parsing; ApplyModelOption runs afterwards, choosing the file, loading
 * it, finding the model and writing its texts. Its result is an exit status: 0 when done or when
 * no model was asked for, 1 when the catalogue does not load, 2 when the model is unknown.
 * Messages for both failures are already on `err` when it returns.
 */
#include "cli/model_option.h"

#include <ostream>

#include "cli/catalogue_choice.h"
#include "cli/visible_text.h"
#include "slab_catalogue/deck_model.h"
#include "regional_separator.h"
#include "span_options.h"
#include "slab_catalogue/display_name.h"
#include "slab_calc/slab_error.h"

namespace slab::cli {
namespace {

void ReportUnknownModel(const ModelOption& options, const std::string& file,
                        const slab::catalogue::DeckCatalogue& catalogue, std::ostream& err) {
  err << "slabcalc: no model named \"" << VisibleText(options.model) << "\" in " << VisibleText(file);
  if (catalogue.ListedCount() == 0) {
    err << "; it lists no models\n";
    return;
  }
  err << "; the models are:\n";
  for (int e = 0; e < catalogue.ListedCount(); ++e) {
    err << "  " << VisibleText(slab::catalogue::DisplayName(catalogue.ModelName(static_cast<std::size_t>(e) + 1)))
        << '\n';
  }
}

}  // namespace

void AddModelOptions(CLI::App& report, ModelOption& options) {
  CLI::Option* model =
      report.add_option("--model", options.model, "take B1, B2, B3, hs, TK and Is from this catalogue model");
  // The needs() makes --catalogue without --model a usage error at parsing.
  report.add_option("--catalogue", options.catalogue, CatalogueOptionHelp("the catalogue file for --model"))
      ->needs(model);
}

int ApplyModelOption(const CLI::App& report, const ModelOption& options, const std::string& decimal_separator,
                     slab::calc::BoxTexts& texts, std::ostream& err, std::string* applied) {
  // Cleared before the first return, so a caller does not see a stale name when no model is given
  // or a step fails.
  if (applied) applied->clear();
  if (options.model.empty()) return 0;
  const slab::calc::DecimalSeparator separator = SeparatorOption(decimal_separator);
  const CatalogueChoice file = ChooseCatalogue(options.catalogue);
  // Written before the load, so that a load error is read with the file it concerns already named.
  err << file.note;
  slab::catalogue::DeckCatalogue catalogue;
  if (const auto error = catalogue.LoadSections(file.file, separator).error) {
    err << slab::calc::ErrorBoxText(*error) << '\n';
    return 1;
  }
  // Counts listed models from 0, hence the + 1 wherever a record is addressed below; a negative
  // value means no match.
  const int entry = slab::catalogue::FindListedModel(catalogue, options.model);
  if (entry < 0) {
    ReportUnknownModel(options, file.file, catalogue, err);
    return 2;
  }
  // Boxes given as options of their own are passed over, so a typed value wins over the model's.
  // The dereference relies on `entry` being a listed model of this catalogue.
  slab::catalogue::ApplyDeckTexts(*slab::catalogue::ModelBoxTexts(catalogue, entry, separator), texts,
                       [&report](slab::calc::Input box) { return InputGiven(report, box); });
  // Tested after the texts are merged: an option may have changed a section value, and the result
  // must then not carry the model's name.
  if (applied && slab::catalogue::BoxesHoldModel(catalogue.Record(static_cast<std::size_t>(entry) + 1), texts,
                                                 separator)) {
    *applied = slab::catalogue::DisplayName(catalogue.ModelName(static_cast<std::size_t>(entry) + 1));
  }
  return 0;
}

}  // namespace slab::cli
