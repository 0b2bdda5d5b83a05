#include "cli/models_command.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "catalogue_models.h"
#include "cli/catalogue_choice.h"
#include "cli/visible_text.h"
#include "slab_catalogue/deck_model.h"
#include "regional_separator.h"
#include "slab_catalogue/display_name.h"
#include "slab_calc/slab_error.h"

namespace slab::cli {
namespace {

// The window's state after its first load of the catalogue: a load that
// stops shows only the names it read in the report; a complete one lists
// records 1 onwards and applies the first listed (record 0 with none listed).
nlohmann::ordered_json StateJson(const slab::catalogue::DeckCatalogue& catalogue,
                                 const slab::catalogue::CatalogueLoad& load,
                                 const slab::calc::DecimalSeparator& separator) {
  nlohmann::ordered_json j;
  j["error"] = load.error ? nlohmann::ordered_json(slab::calc::ErrorBoxText(*load.error)) : nullptr;
  j["report"] = load.names_read;
  j["list"] = nlohmann::ordered_json::array();
  const int listed = load.complete() ? catalogue.ListedCount() : 0;
  for (int e = 0; e < listed; ++e) {
    j["list"].push_back(slab::catalogue::DisplayName(catalogue.ModelName(static_cast<std::size_t>(e) + 1)));
  }
  const int selected = listed > 0 ? 0 : -1;
  j["selected"] = selected;
  const std::optional<slab::catalogue::DeckTexts> applied =
      load.complete() ? slab::catalogue::ModelBoxTexts(catalogue, selected, separator) : std::nullopt;
  nlohmann::ordered_json boxes = nlohmann::ordered_json::object();
  for (std::size_t f = 0; f < slab::catalogue::kDeckFields.size(); ++f) {
    boxes[std::string(slab::catalogue::kDeckFields[f].edit)] =
        applied ? nlohmann::ordered_json((*applied)[f]) : nullptr;
  }
  j["boxes"] = std::move(boxes);
  j["SectionCount"] = catalogue.LineCount();  // key kept: scripts read it
  return j;
}

// One row per listed model, its boxes as picking it fills them.
void PrintTable(const slab::catalogue::DeckCatalogue& catalogue, const slab::calc::DecimalSeparator& separator,
                std::ostream& out) {
  out << "model";
  for (const slab::catalogue::DeckField& field : slab::catalogue::kDeckFields)
    out << '\t' << slab::calc::kInputSymbols[slab::calc::Index(field.box)];
  out << '\n';
  // Row by row: a list of every model first would hold the whole catalogue again.
  for (int e = 0; e < catalogue.ListedCount(); ++e) {
    const slab::catalogue::DeckModel record = catalogue.Record(static_cast<std::size_t>(e) + 1);
    out << VisibleText(slab::catalogue::DisplayName(record.Model));
    for (const std::string& text : slab::catalogue::RecordBoxTexts(record, separator)) out << '\t' << text;
    out << '\n';
  }
}

}  // namespace

void AddModelsOptions(CLI::App& command, ModelsOptions& options) {
  command.add_option("--catalogue", options.catalogue, CatalogueOptionHelp("the catalogue file"));
  command.add_option("--decimal-separator", options.decimal_separator,
                     "decimal symbol for reading the catalogue and writing the boxes (default: the locale's)");
  command.add_flag("--json", options.json, "print the state the load leaves as one JSON object");
}

int RunModels(const ModelsOptions& options, std::ostream& out, std::ostream& err) {
  const slab::calc::DecimalSeparator separator = SeparatorOption(options.decimal_separator);
  const CatalogueChoice file = ChooseCatalogue(options.catalogue);
  err << file.note;
  slab::catalogue::DeckCatalogue catalogue;
  const slab::catalogue::CatalogueLoad load = catalogue.LoadSections(file.file, separator);
  const std::optional<std::string>& error = load.error;
  if (options.json) {
    // Invalid bytes can only come from a file name; they must not stop the output.
    out << StateJson(catalogue, load, separator).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
        << '\n';
  } else if (!error) {
    PrintTable(catalogue, separator, out);
  }
  if (error) {
    out.flush();
    err << slab::calc::ErrorBoxText(*error) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace slab::cli
