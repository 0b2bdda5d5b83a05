#include "cli/batch_command.h"

#include <optional>
#include <ostream>
#include <stdexcept>

#include "catalogue_models.h"
#include "cli/report_command.h"
#include "cli/visible_text.h"
#include "slab_csv/csv_reader.h"
#include "slab_csv/csv_writer.h"
#include "regional_separator.h"
#include "slab_calc/slab_error.h"
#include "slab_design/batch_row.h"
#include "slab_design/input_rows.h"
#include "slab_design/key_figures.h"
#include "slab_design/verdicts.h"
#include "slab_os/file_read.h"
#include "slab_os/file_replace.h"

namespace slab::cli {
namespace {

using slab::design::BatchRow;
using slab::design::Check;
using slab::design::SlabOutcome;

// A run that can use other factors than the designed ones says which each
// row used, in a column after the id; without one the results are as they
// always were.
bool NamesFactors(const BatchOptions& options, const std::vector<BatchRow>& rows) {
  if (options.factors_given) return true;
  for (const BatchRow& r : rows) {
    if (r.load_factors) return true;
  }
  return false;
}

std::vector<std::string> HeaderFields(bool names_factors) {
  std::vector<std::string> fields = {"id", "section"};
  if (names_factors) fields.insert(fields.begin() + 1, "load_factors");
  for (const Check c : slab::design::kChecks) fields.emplace_back(slab::design::CheckKey(c));
  for (const slab::design::FigureInfo& f : slab::design::kFigures) fields.emplace_back(f.key);
  fields.emplace_back("error");
  return fields;
}

// The key of the factors the row was calculated with; the cell as written
// when it names none.
std::string FactorsField(const BatchRow& row, slab::calc::LoadFactors run) {
  try {
    return std::string(slab::calc::LoadFactorsOf(slab::design::RowLoadFactors(row, run)).key);
  } catch (const slab::calc::SlabError&) {
    return *row.load_factors;
  }
}

std::vector<std::string> RowFields(const BatchRow& row, const SlabOutcome& outcome,
                                   const slab::calc::DecimalSeparator& sep) {
  std::vector<std::string> fields = {row.id, ""};
  if (outcome.results) {
    fields[1] = slab::design::SectionTypeKey(*outcome.results);
    for (const Check c : slab::design::kChecks) fields.emplace_back(slab::design::VerdictText(outcome.verdicts[c]));
    for (std::string& figure : slab::design::FormatKeyFigures(*outcome.results, sep))
      fields.push_back(std::move(figure));
  } else {
    fields.resize(fields.size() + slab::design::kCheckCount + slab::design::kFigureCount);
  }
  fields.push_back(outcome.error);
  return fields;
}

// As `slabcalc report` fills the boxes: the design-time texts, the model's
// deck texts, then what the row gives.
SlabOutcome Calculate(const BatchRow& row, const std::vector<CatalogueModel>& models, const std::string& catalogue,
                      const slab::calc::DecimalSeparator& sep, slab::calc::LoadFactors factors) {
  slab::calc::BoxTexts start = slab::calc::kDesignTimeTexts;
  if (!row.model.empty()) {
    const CatalogueModel* model = FindModel(models, row.model);
    if (model == nullptr) {
      SlabOutcome unknown;
      unknown.error = "no model named \"" + row.model + "\" in " + catalogue;
      return unknown;
    }
    ApplyModel(*model, start);
  }
  return slab::design::EvaluateBatchRow(row, std::move(start), sep, factors);
}

// The results must not take the place of a file the batch reads.
void RefuseOutputOverAnInput(const BatchOptions& options) {
  if (options.output.empty()) return;
  if (slab::os::SameFile(options.output, options.file)) {
    throw std::invalid_argument("--output=" + options.output + " is the batch file itself; choose another output");
  }
  if (slab::os::SameFile(options.output, options.catalogue)) {
    throw std::invalid_argument("--output=" + options.output + " is the catalogue; choose another output");
  }
}

bool AnyModel(const std::vector<BatchRow>& rows) {
  for (const BatchRow& r : rows) {
    if (!r.model.empty()) return true;
  }
  return false;
}

// The models of the catalogue, loaded only when a row names one.
std::optional<std::string> LoadModels(const BatchOptions& options, const std::vector<BatchRow>& rows,
                                      const slab::calc::DecimalSeparator& sep, std::vector<CatalogueModel>& models) {
  if (!AnyModel(rows)) return std::nullopt;
  slab::catalogue::DeckCatalogue catalogue;
  if (const auto error = catalogue.LoadSections(options.catalogue, sep).error) return slab::calc::ErrorBoxText(*error);
  models = ListedModels(catalogue, sep);
  return std::nullopt;
}

std::string BatchCsv(const BatchOptions& options, const std::vector<BatchRow>& rows,
                     const std::vector<CatalogueModel>& models, const slab::calc::DecimalSeparator& sep) {
  const bool names_factors = NamesFactors(options, rows);
  std::string csv = slab::csv::CsvLine(HeaderFields(names_factors));
  for (const BatchRow& row : rows) {
    std::vector<std::string> fields =
        RowFields(row, Calculate(row, models, options.catalogue, sep, options.factors), sep);
    if (names_factors) fields.insert(fields.begin() + 1, FactorsField(row, options.factors));
    csv += slab::csv::CsvLine(fields);
  }
  return csv;
}

std::string TitleColumns() {
  std::string names;
  for (const slab::design::TitleField& field : slab::design::kTitleFields) {
    names += (names.empty() ? "" : ", ") + std::string(field.key);
  }
  return names;
}

}  // namespace

void AddBatchOptions(CLI::App& command, BatchOptions& options) {
  command.footer(
      "The header row names the columns: any of B1 B2 B3 hs hc TK L SDL CONS LIVE fa fc Ec Is, and model, id "
      "and load_factors (gb50009 or gb55001, for that row; blank: --load-factors) if wanted, none twice; the "
      "title-block columns of saved inputs (" +
      TitleColumns() +
      ") are read and not used. An input without a column or with a cell left blank keeps the text it has in "
      "`slabcalc report` (the model's, for a row naming one); quote a cell to keep blanks around it, and a quoted "
      "empty cell \"\" is an empty box. Output columns: id, load_factors (only when the file has that column or "
      "--load-factors is given), section, the "
      "verdict of each check (pass, fail, or empty where the report writes none), the figures as the report prints "
      "them, error.\n"
      "Exit status: 0, whatever the rows give; 1 when the file cannot be read or is not well-formed CSV (the line "
      "is named), or the catalogue a model column needs does not load; 2 for a usage error.");
  command.add_option("file", options.file, "the CSV file: a header row of input names, then one slab per row")
      ->required();
  command.add_option("-o,--output", options.output, "write the results here instead of to standard output");
  command.add_option("--catalogue", options.catalogue, "the catalogue for a model column")
      ->default_str(options.catalogue);
  command.add_option("--decimal-separator", options.decimal_separator,
                     "decimal symbol for reading the inputs and writing the figures (default: the locale's)");
  AddLoadFactorsOption(command, options.factors);
  command.get_option("--load-factors")->each([&options](const std::string&) { options.factors_given = true; });
}

int RunBatch(const BatchOptions& options, std::ostream& out, std::ostream& err) {
  const slab::calc::DecimalSeparator sep = SeparatorOption(options.decimal_separator);
  RefuseOutputOverAnInput(options);
  std::string text;
  if (const auto error = slab::os::ReadRegularFile(options.file, text)) {
    err << slab::calc::ErrorBoxText(error->text) << '\n';
    return 1;
  }
  std::vector<BatchRow> rows;
  try {
    rows = slab::design::ReadInputRows(text);
  } catch (const slab::csv::CsvError& e) {
    // The header's cells are quoted in the message: control bytes in them
    // are shown, not passed to the terminal.
    err << VisibleText("slabcalc: " + options.file + ", " + e.message()) << '\n';
    return 1;
  }
  std::vector<CatalogueModel> models;
  if (const auto error = LoadModels(options, rows, sep, models)) {
    err << *error << '\n';
    return 1;
  }
  const std::string csv = BatchCsv(options, rows, models, sep);
  if (options.output.empty()) {
    out << csv;
    return 0;
  }
  if (const auto failure = slab::os::WriteWholeFile(options.output, csv)) {
    err << slab::calc::ErrorBoxText(*failure) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace slab::cli
