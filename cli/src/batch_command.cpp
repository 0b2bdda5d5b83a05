#include "cli/batch_command.h"

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "catalogue_models.h"
#include "cli/catalogue_choice.h"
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
void RefuseOutputOverAnInput(const BatchOptions& options, const std::string& catalogue) {
  if (options.output.empty()) return;
  if (slab::os::SameFile(options.output, options.file)) {
    throw std::invalid_argument("--output=" + options.output + " is the batch file itself; choose another output");
  }
  if (slab::os::SameFile(options.output, catalogue)) {
    throw std::invalid_argument("--output=" + options.output + " is the catalogue; choose another output");
  }
}

// Hands each row of the schedule over in order, reading the file piece by
// piece, so that no more than one row is held. Throws slab::csv::CsvError.
std::optional<slab::os::FileReadError> ForEachRow(const std::string& file,
                                                  const std::function<void(const BatchRow&)>& on_row) {
  std::optional<slab::design::InputRowReader> columns;
  slab::csv::CsvStreamReader reader([&](slab::csv::CsvRecord&& record) {
    if (!columns) {
      columns.emplace(record);
    } else {
      on_row(columns->Row(record));
    }
  });
  const auto error = slab::os::ReadRegularFileInPieces(file, [&reader](std::string_view piece) {
    reader.Feed(piece);
    return true;
  });
  if (error) return error;
  reader.Finish();
  if (!columns) throw slab::design::NoHeaderError();
  return std::nullopt;
}

// What the first reading finds out before anything is written: the file is
// well-formed and whether a row needs the catalogue or names its factors.
struct ScheduleScan {
  bool any_model = false;
  bool any_factors = false;
};

// The models of the catalogue, loaded only when a row names one.
std::optional<std::string> LoadModels(const CatalogueChoice& file, const ScheduleScan& scan,
                                      const slab::calc::DecimalSeparator& sep, std::vector<CatalogueModel>& models,
                                      std::ostream& err) {
  if (!scan.any_model) return std::nullopt;
  err << file.note;
  slab::catalogue::DeckCatalogue catalogue;
  if (const auto error = catalogue.LoadSections(file.file, sep).error) return slab::calc::ErrorBoxText(*error);
  models = ListedModels(catalogue, sep);
  return std::nullopt;
}

// Where the results go, a line at a time: standard output, or the output
// file, which replaces the old one only once complete.
class ResultSink {
 public:
  ResultSink(const std::string& output, std::ostream& out) : out_(out) {
    if (!output.empty()) file_.emplace(output);
  }
  std::optional<std::string> Open() { return file_ ? file_->Open() : std::nullopt; }
  std::optional<std::string> Write(const std::string& line) {
    if (file_) return file_->Write(line);
    out_ << line;
    return std::nullopt;
  }
  std::optional<std::string> Close() { return file_ ? file_->Commit() : std::nullopt; }

 private:
  std::ostream& out_;
  std::optional<slab::os::FileReplacement> file_;
};

// A run that can use other factors than the designed ones says which each
// row used, in a column after the id; without one the results are as they
// always were.
std::optional<std::string> WriteResults(const BatchOptions& options, const ScheduleScan& scan,
                                        const std::string& catalogue, const std::vector<CatalogueModel>& models,
                                        const slab::calc::DecimalSeparator& sep, ResultSink& sink) {
  const bool names_factors = options.factors_given || scan.any_factors;
  if (auto error = sink.Write(slab::csv::CsvLine(HeaderFields(names_factors)))) return error;
  std::optional<std::string> failure;
  const auto read_error = ForEachRow(options.file, [&](const BatchRow& row) {
    if (failure) return;
    std::vector<std::string> fields = RowFields(row, Calculate(row, models, catalogue, sep, options.factors), sep);
    if (names_factors) fields.insert(fields.begin() + 1, FactorsField(row, options.factors));
    failure = sink.Write(slab::csv::CsvLine(fields));
  });
  if (read_error) return slab::calc::ErrorBoxText(read_error->text);
  return failure;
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
  command.add_option("--catalogue", options.catalogue, CatalogueOptionHelp("the catalogue for a model column"));
  command.add_option("--decimal-separator", options.decimal_separator,
                     "decimal symbol for reading the inputs and writing the figures (default: the locale's)");
  AddLoadFactorsOption(command, options.factors);
  command.get_option("--load-factors")->each([&options](const std::string&) { options.factors_given = true; });
}

int RunBatch(const BatchOptions& options, std::ostream& out, std::ostream& err) {
  const slab::calc::DecimalSeparator sep = SeparatorOption(options.decimal_separator);
  const CatalogueChoice catalogue = ChooseCatalogue(options.catalogue);
  RefuseOutputOverAnInput(options, catalogue.file);
  // Read twice: once to find every fault of the file before anything is
  // written, then to check and write one row at a time.
  ScheduleScan scan;
  std::vector<CatalogueModel> models;
  ResultSink sink(options.output, out);
  try {
    const auto read_error = ForEachRow(options.file, [&scan](const BatchRow& row) {
      scan.any_model = scan.any_model || !row.model.empty();
      scan.any_factors = scan.any_factors || row.load_factors.has_value();
    });
    if (read_error) {
      err << slab::calc::ErrorBoxText(read_error->text) << '\n';
      return 1;
    }
    if (const auto error = LoadModels(catalogue, scan, sep, models, err)) {
      err << *error << '\n';
      return 1;
    }
    std::optional<std::string> failure = sink.Open();
    if (!failure) failure = WriteResults(options, scan, catalogue.file, models, sep, sink);
    if (!failure) failure = sink.Close();
    if (failure) {
      err << slab::calc::ErrorBoxText(*failure) << '\n';
      return 1;
    }
  } catch (const slab::csv::CsvError& e) {
    // The header's cells are quoted in the message: control bytes in them
    // are shown, not passed to the terminal.
    err << VisibleText("slabcalc: " + options.file + ", " + e.message()) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace slab::cli
