#include "cli/models_command.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "catalogue_load.h"
#include "catalogue_models.h"
#include "cli/visible_text.h"
#include "deck_catalogue/deck_model.h"
#include "regional_separator.h"
#include "deck_catalogue/display_name.h"
#include "slab_calc/slab_error.h"

namespace slabcli {
namespace {

nlohmann::ordered_json StateJson(const FreshCatalogue& fresh, const std::optional<std::string>& error) {
  nlohmann::ordered_json j;
  j["error"] = error ? nlohmann::ordered_json(slab::ErrorBoxText(*error)) : nullptr;
  j["report"] = fresh.view.report.lines();
  j["list"] = nlohmann::ordered_json::array();
  for (const std::string_view name : fresh.view.models) j["list"].push_back(deck::DisplayName(name));
  j["selected"] = fresh.view.selected;
  nlohmann::ordered_json boxes = nlohmann::ordered_json::object();
  for (const deck::DeckField& field : deck::kDeckFields) {
    const auto& text = fresh.view.boxes[slab::Index(field.box)];
    boxes[std::string(field.edit)] = text ? nlohmann::ordered_json(*text) : nullptr;
  }
  j["boxes"] = std::move(boxes);
  j["SectionCount"] = fresh.catalogue.LineCount();  // key kept: scripts read it
  return j;
}

// One row per listed model, its boxes as picking it fills them.
void PrintTable(const deck::DeckCatalogue& catalogue, const slab::DecimalSeparator& separator, std::ostream& out) {
  out << "model";
  for (const deck::DeckField& field : deck::kDeckFields) out << '\t' << slab::kInputSymbols[slab::Index(field.box)];
  out << '\n';
  // Row by row: a list of every model first would hold the whole catalogue again.
  for (int e = 0; e < catalogue.ListedCount(); ++e) {
    const deck::DeckModel record = catalogue.Record(static_cast<std::size_t>(e) + 1);
    out << VisibleText(deck::DisplayName(record.Model));
    for (const std::string& text : deck::RecordBoxTexts(record, separator)) out << '\t' << text;
    out << '\n';
  }
}

}  // namespace

void AddModelsOptions(CLI::App& command, ModelsOptions& options) {
  command.add_option("--catalogue", options.catalogue, "the catalogue file")->default_str(options.catalogue);
  command.add_option("--decimal-separator", options.decimal_separator,
                     "decimal symbol for reading the catalogue and writing the boxes (default: the locale's)");
  command.add_flag("--json", options.json, "print the state the load leaves as one JSON object");
}

int RunModels(const ModelsOptions& options, std::ostream& out, std::ostream& err) {
  const slab::DecimalSeparator separator = SeparatorOption(options.decimal_separator);
  FreshCatalogue fresh;
  const std::optional<std::string> error = LoadCatalogue(fresh, options.catalogue, separator);
  if (options.json) {
    // Invalid bytes can only come from a file name; they must not stop the output.
    out << StateJson(fresh, error).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  } else if (!error) {
    PrintTable(fresh.catalogue, separator, out);
  }
  if (error) {
    out.flush();
    err << slab::ErrorBoxText(*error) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace slabcli
