#include "cli/model_option.h"

#include <ostream>

#include "catalogue_load.h"
#include "cli/visible_text.h"
#include "deck_catalogue/deck_model.h"
#include "regional_separator.h"
#include "span_options.h"
#include "deck_catalogue/display_name.h"
#include "slab_calc/slab_error.h"

namespace slabcli {
namespace {

void ReportUnknownModel(const ModelOption& options, const slab::StringList& models, std::ostream& err) {
  err << "slabcalc: no model named \"" << VisibleText(options.model) << "\" in " << VisibleText(options.catalogue);
  if (models.empty()) {
    err << "; it lists no models\n";
    return;
  }
  err << "; the models are:\n";
  for (const std::string_view name : models) err << "  " << VisibleText(deck::DisplayName(name)) << '\n';
}

}  // namespace

void AddModelOptions(CLI::App& report, ModelOption& options) {
  CLI::Option* model =
      report.add_option("--model", options.model, "take B1, B2, B3, hs, TK and Is from this catalogue model");
  report.add_option("--catalogue", options.catalogue, "the catalogue file for --model")
      ->default_str(options.catalogue)
      ->needs(model);
}

int ApplyModelOption(const CLI::App& report, const ModelOption& options, const std::string& decimal_separator,
                     slab::BoxTexts& texts, std::ostream& err) {
  if (options.model.empty()) return 0;
  const slab::DecimalSeparator separator = SeparatorOption(decimal_separator);
  FreshCatalogue fresh;
  if (const auto error = LoadCatalogue(fresh, options.catalogue, separator)) {
    err << slab::ErrorBoxText(*error) << '\n';
    return 1;
  }
  const int entry = deck::FindListedModel(fresh.catalogue, options.model);
  if (entry < 0) {
    ReportUnknownModel(options, fresh.view.models, err);
    return 2;
  }
  deck::ApplyDeckTexts(deck::ModelBoxTexts(fresh.catalogue, entry, separator), texts,
                       [&report](slab::Input box) { return InputGiven(report, box); });
  return 0;
}

}  // namespace slabcli
