/*
 * Finds the longest span of the catalogue's listed models at each value of one varied input and
 * prints the rows as text, CSV or JSON. RunSpanTable parses --vary, loads the catalogue, makes one
 * slab per listed model, lets BuildSpanTable search the rows and hands them to the printer of the
 * chosen format. The printers share the outcome helpers of the single search, so a row reads like
 * the result of that command. Usage errors leave as exceptions, while a catalogue that does not
 * load is reported on `err` with status 1.
 */
#include "cli/span_table_command.h"

#include <ostream>
#include <utility>
#include <stdexcept>

#include "catalogue_models.h"
#include "cli/catalogue_choice.h"
#include "slab_csv/csv_writer.h"
#include "regional_separator.h"
#include "span_options.h"
#include "span_output.h"
#include "cli/text_table.h"
#include "cli/vary_option.h"
#include "slab_calc/input_units.h"
#include "slab_calc/slab_error.h"
#include "slab_design/span_table.h"

namespace slab::cli {

using slab::design::BuildSpanTable;
using slab::design::Governing;
using slab::design::GoverningKey;
using slab::design::GoverningKind;
using slab::design::GoverningNameZh;
using slab::design::ModelSlab;
using slab::design::SpanResult;
using slab::design::SpanTableRow;
using slab::design::SpanText;
namespace {

std::string Symbol(slab::calc::Input input) { return std::string(slab::calc::kInputSymbols[slab::calc::Index(input)]); }

// Each listed model's slab: the options' texts with the model's deck texts in
// the boxes not given on the command line, as --model fills them.
std::vector<ModelSlab> ModelSlabs(const CLI::App& command, const std::vector<CatalogueModel>& models,
                                  const slab::calc::BoxTexts& texts) {
  // Only deck fields are gathered, as these are the boxes a model could overwrite; ApplyModel gets
  // the list so that the user's own values win over the model's.
  std::vector<slab::calc::Input> given;
  for (const slab::catalogue::DeckField& field : slab::catalogue::kDeckFields) {
    if (InputGiven(command, field.box)) given.push_back(field.box);
  }
  std::vector<ModelSlab> slabs;
  for (const CatalogueModel& m : models) {
    // Each slab starts from a fresh copy of the command line's texts, so no value of one model
    // carries over to the next.
    ModelSlab s{m.display, texts};
    ApplyModel(m, s.texts, given);
    slabs.push_back(std::move(s));
  }
  return slabs;
}

void PrintText(const std::vector<SpanTableRow>& rows, const VaryOption& vary, const slab::calc::DecimalSeparator& sep,
               std::ostream& out) {
  // The two heading rows, Chinese above English, match the 2 passed to PrintAlignedTable below,
  // which draws the rule after that many rows.
  std::vector<std::vector<std::string>> cells = {
      {"型号", Symbol(vary.input), "最长跨度 (m)", "控制验算"},
      {"model", "(" + std::string(slab::calc::InputUnit(vary.input)) + ")", "longest span (m)", "governing check"},
  };
  for (const SpanTableRow& r : rows) {
    cells.push_back({r.model, r.value, SpanCell(r.result, sep), GoverningCell(r.result)});
  }
  PrintAlignedTable(std::move(cells), 2, out);
}

// Other factors than the designed ones add a load_factors column after the
// model, as in batch results.
void PrintCsv(const std::vector<SpanTableRow>& rows, const VaryOption& vary, const slab::calc::DecimalSeparator& sep,
              slab::calc::LoadFactors factors, std::ostream& out) {
  const bool names_factors = factors != slab::calc::kDefaultLoadFactors;
  auto line = [&](std::vector<std::string> fields) {
    // Inserting at position 1 puts the key right after the model. The header gets its extra column
    // at the same position, and the two must move together or the columns shift against their
    // names.
    if (names_factors) fields.insert(fields.begin() + 1, std::string(slab::calc::LoadFactorsOf(factors).key));
    return slab::csv::CsvLine(fields);
  };
  std::vector<std::string> header = {"model",        Symbol(vary.input), "span", "governing",
                                     "governing_zh", "governing_span",   "error"};
  if (names_factors) header.insert(header.begin() + 1, "load_factors");
  out << slab::csv::CsvLine(header);
  for (const SpanTableRow& r : rows) {
    const SpanResult& s = r.result;
    // A span that does not exist gives an empty field rather than the "无 none" of the text table,
    // and the row keeps its number of columns.
    out << line({r.model, r.value, s.longest ? SpanText(s.longest->hundredths, sep) : "", std::string(GoverningKey(s)),
                 std::string(GoverningNameZh(s)), s.beyond ? SpanText(s.beyond->hundredths, sep) : "",
                 GoverningKind(s) == Governing::CalculationError ? s.beyond->error : ""});
  }
}

void PrintJson(const std::vector<SpanTableRow>& rows, const VaryOption& vary, const slab::calc::DecimalSeparator& sep,
               slab::calc::LoadFactors factors, std::ostream& out) {
  // The factors key goes into the still empty object, so it leads the output; the keys added
  // afterwards line up behind it.
  nlohmann::ordered_json j = WithFactorsKey(factors, nlohmann::ordered_json::object());
  j["vary"] = Symbol(vary.input);
  j["rows"] = nlohmann::ordered_json::array();
  for (const SpanTableRow& r : rows) {
    nlohmann::ordered_json row;
    row["model"] = r.model;
    row["value"] = r.value;
    // Merges the outcome's keys into the row behind model and value, so a row has the same keys as
    // the single search apart from section and figures.
    row.update(SpanOutcomeJson(r.result, sep));
    j["rows"].push_back(std::move(row));
  }
  out << j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace

void AddSpanTableOptions(CLI::App& command, SpanTableOptions& options) {
  command.footer(
      "Each cell is searched as `slabcalc span` searches: every span from 0.01 m to 30.00 m in steps of 0.01 m. "
      "A deck input given here overrides every model's, as with --model.\n"
      "Exit status: 0; 1 when the catalogue does not load or a --vary value is beyond the double range; 2 for a "
      "usage error.");
  // L is left out because the table finds it; giving --L is therefore a usage error.
  AddSlabOptionsWithoutSpan(command, options.slab);
  command.add_option("--catalogue", options.catalogue,
                     CatalogueOptionHelp("the catalogue whose listed models make the rows"));
  command
      .add_option("--vary", options.vary,
                  "NAME:V1,V2,...: the input (in any letter case) that takes each value in turn, such as LIVE:2,3.5,5 or "
                  "hc:80,100,120 "
                  "(values apart by ';' when ',' is the decimal separator)")
      ->required();
  AddFormatOption(command, options.format, {OutputFormat::Text, OutputFormat::Csv, OutputFormat::Json});
}

int RunSpanTable(const CLI::App& command, const SpanTableOptions& options, std::ostream& out, std::ostream& err) {
  const slab::calc::DecimalSeparator sep = SeparatorOption(options.slab.decimal_separator);
  // Parsed before the catalogue is touched, so a mistake in --vary is reported without reading a
  // file.
  const VaryOption vary = ParseVaryOption(options.vary, sep);
  // The varied values would compete with the one given for the same box, so the pair is refused:
  // --vary=LIVE:2,3 together with --LIVE=5 throws.
  if (InputGiven(command, vary.input)) {
    throw std::invalid_argument("--vary=" + Symbol(vary.input) + " and --" + Symbol(vary.input) +
                                " both set that input; give one of them");
  }
  const CatalogueChoice file = ChooseCatalogue(options.catalogue);
  // The note goes to `err` to keep `out` free for the table, which matters when CSV or JSON is
  // read by another program.
  err << file.note;
  slab::catalogue::DeckCatalogue catalogue;
  if (const auto error = catalogue.LoadSections(file.file, sep).error) {
    err << slab::calc::ErrorBoxText(*error) << '\n';
    return 1;
  }
  // The varied input may itself be a deck field: the model's text is filled in here first, and the
  // rows are built from these slabs and the varied values afterwards.
  const std::vector<ModelSlab> slabs = ModelSlabs(command, ListedModels(catalogue, sep), options.slab.texts);
  const std::vector<SpanTableRow> rows = BuildSpanTable(slabs, vary, sep, options.slab.factors);
  switch (options.format) {
    case OutputFormat::Text:
      // Only the text format prints the factors line here; the CSV and JSON printers take the
      // factors themselves and name them in a column or a key.
      PrintFactorsLine(options.slab.factors, out);
      PrintText(rows, vary, sep, out);
      break;
    case OutputFormat::Csv:
      PrintCsv(rows, vary, sep, options.slab.factors, out);
      break;
    case OutputFormat::Json:
      PrintJson(rows, vary, sep, options.slab.factors, out);
      break;
  }
  return 0;
}

}  // namespace slab::cli
