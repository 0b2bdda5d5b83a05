#include "slab_sheet/saved_inputs.h"

#include <vector>

#include "slab_calc/slab_error.h"
#include "slab_csv/csv_reader.h"
#include "slab_design/input_rows.h"
#include "slab_os/file_names.h"
#include "slab_os/file_read.h"
#include "slab_os/file_replace.h"

namespace slab::sheet {
namespace {

[[noreturn]] void NotInputs(const std::string& file, const std::string& why) {
  throw slab::calc::SlabError("The file \"" + file + "\" holds no slab inputs: " + why);
}

}  // namespace

std::string SavedInputsCsv(const SavedInputs& inputs, std::string_view id) {
  return slab::design::InputRowCsv(id, inputs.model, inputs.texts, inputs.factors, inputs.title);
}

slab::design::BatchRow ReadSavedInputs(std::string_view csv_text, const std::string& file) {
  std::vector<slab::csv::CsvRecord> records;
  try {
    records = slab::csv::ReadCsvTable(csv_text);
  } catch (const slab::csv::CsvError& e) {
    NotInputs(file, "it is not well-formed CSV (" + e.message() + ")");
  }
  if (records.empty()) NotInputs(file, "it is empty");
  std::vector<slab::design::BatchRow> rows;
  try {
    rows = slab::design::ReadInputRows(records);
  } catch (const slab::csv::CsvError& e) {
    NotInputs(file, e.message());
  }
  if (rows.size() != 1) {
    NotInputs(file, "it holds " + std::to_string(rows.size()) + " rows of inputs; it must hold one");
  }
  return rows.front();
}

// File names are UTF-8 on Windows (the dialogs' names), so the path goes
// through the system's conversions rather than the narrow code page.
void SaveInputs(const std::string& path, const SavedInputs& inputs) {
  const std::string csv = SavedInputsCsv(inputs, slab::os::NameFromPath(slab::os::PathFromName(path).stem()));
  if (auto failure = slab::os::WriteWholeFile(path, csv)) throw slab::calc::SlabError(*failure);
}

slab::design::BatchRow OpenInputs(const std::string& path) {
  std::string text;
  if (const auto error = slab::os::ReadRegularFile(path, text)) {
    throw slab::calc::SlabError(error->text);
  }
  return ReadSavedInputs(text, path);
}

}  // namespace slab::sheet
