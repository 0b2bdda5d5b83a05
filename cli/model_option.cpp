#include "cli/model_option.h"

#include <array>
#include <ostream>

#include "cli/catalogue_load.h"
#include "cli/regional_separator.h"
#include "cli/visible_text.h"
#include "deck_catalogue/display_name.h"
#include "slab_calc/slab_error.h"

namespace slabcli {
namespace {

using slab::Input;
constexpr std::array<Input, 6> kDeckInputs = {Input::B1, Input::B2, Input::B3, Input::hs, Input::TK, Input::Is};

int FindModel(const slab::StringList& models, const std::string& name) {
  for (std::size_t e = 0; e < models.size(); ++e) {
    if (models[e] == name || deck::DisplayName(models[e]) == name) return static_cast<int>(e);
  }
  return -1;
}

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
  const int entry = FindModel(fresh.view.models, options.model);
  if (entry < 0) {
    ReportUnknownModel(options, fresh.view.models, err);
    return 2;
  }
  fresh.view.SelectModel(entry);
  fresh.catalogue.ApplySection(fresh.view, separator);
  for (const Input input : kDeckInputs) {
    const std::size_t i = slab::Index(input);
    if (report.get_option("--" + std::string(slab::kInputSymbols[i]))->count() == 0) {
      texts[i] = fresh.view.boxes[i].value_or(texts[i]);
    }
  }
  return 0;
}

}  // namespace slabcli
