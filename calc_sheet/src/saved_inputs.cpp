/*
 * Turns one slab's model name and input texts into CSV and back, and saves or opens that CSV as a
 * file. Writing follows the order of Header(); reading finds each column by name, so a file's
 * columns may stand in another order. The texts are carried as text, with no number conversion
 * here. Content that does not fit and files that cannot be read or written are reported as
 * slab::SlabError.
 */
#include "calc_sheet/saved_inputs.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "slab_calc/slab_error.h"
#include "slab_csv/csv_reader.h"
#include "slab_csv/csv_writer.h"
#include "slab_os/file_names.h"
#include "slab_os/file_read.h"
#include "slab_os/file_replace.h"

namespace sheet {
namespace {

constexpr std::string_view kId = "id";
constexpr std::string_view kModel = "model";

// The lambda takes unsigned char because std::tolower is undefined for negative values, which the
// bytes of UTF-8 text can be as plain char.
std::string Folded(std::string_view s) {
  std::string f(s);
  std::transform(f.begin(), f.end(), f.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return f;
}

[[noreturn]] void NotInputs(const std::string& file, const std::string& why) {
  throw slab::SlabError("The file \"" + file + "\" holds no slab inputs: " + why);
}

// The row in SavedInputsCsv and the positions used in ReadSavedInputs both rest on this order: id,
// model, then the symbols in input order.
std::vector<std::string> Header() {
  std::vector<std::string> names = {std::string(kId), std::string(kModel)};
  for (const std::string_view symbol : slab::kInputSymbols) names.emplace_back(symbol);
  return names;
}

// Where each named column is in the header; the id column may be absent.
std::vector<std::size_t> ColumnPositions(const std::vector<std::string>& header, const std::string& file) {
  const std::vector<std::string> names = Header();
  for (const std::string& cell : header) {
    // An unknown column is refused rather than skipped; case is ignored, so "HS" matches "hs".
    if (std::none_of(names.begin(), names.end(), [&cell](const std::string& n) { return Folded(n) == Folded(cell); })) {
      NotInputs(file, "it has a column \"" + cell + "\", which is no input");
    }
  }
  std::vector<std::size_t> positions;
  // Starting at 1 passes over the id, so positions[0] is the model and positions[i + 1] is input
  // i. Of two columns with the same name the first is taken.
  for (std::size_t n = 1; n < names.size(); ++n) {
    const auto at = std::find_if(header.begin(), header.end(),
                                 [&](const std::string& cell) { return Folded(cell) == Folded(names[n]); });
    if (at == header.end()) NotInputs(file, "the column \"" + names[n] + "\" is missing");
    positions.push_back(static_cast<std::size_t>(at - header.begin()));
  }
  return positions;
}

}  // namespace

std::string SavedInputsCsv(const SavedInputs& inputs, std::string_view id) {
  std::vector<std::string> row = {std::string(id), inputs.model};
  row.insert(row.end(), inputs.texts.begin(), inputs.texts.end());
  return slabcli::CsvLine(Header()) + slabcli::CsvLine(row);
}

SavedInputs ReadSavedInputs(std::string_view csv_text, const std::string& file) {
  std::vector<slabcli::CsvRecord> records;
  try {
    records = slabcli::ReadCsvTable(csv_text);
  } catch (const slabcli::CsvError& e) {
    NotInputs(file, std::string("it is not well-formed CSV (") + e.what() + ")");
  }
  // Has to precede records.front(), which needs a record.
  if (records.empty()) NotInputs(file, "it is empty");
  const std::vector<std::size_t> positions = ColumnPositions(records.front().fields, file);
  // The header is a record too, so a valid file has two; a header alone is reported as 0 rows.
  if (records.size() != 2) {
    NotInputs(file, "it holds " + std::to_string(records.size() - 1) + " rows of inputs; it must hold one");
  }
  const std::vector<std::string>& row = records[1].fields;
  SavedInputs saved;
  saved.model = row[positions[0]];
  for (std::size_t i = 0; i < slab::kInputCount; ++i) saved.texts[i] = row[positions[i + 1]];
  return saved;
}

// File names are UTF-8 on Windows (the dialogs' names), so the path goes
// through the system's conversions rather than the narrow code page.
void SaveInputs(const std::string& path, const SavedInputs& inputs) {
  // The id is the file's name without folder and extension: "slab1.csv" is saved with id "slab1".
  const std::string csv = SavedInputsCsv(inputs, slab::os::NameFromPath(slab::os::PathFromName(path).stem()));
  if (auto failure = slab::os::WriteWholeFile(path, csv)) throw slab::SlabError(*failure);
}

SavedInputs OpenInputs(const std::string& path) {
  std::string text;
  if (const auto error = slab::os::ReadRegularFile(path, text)) {
    throw slab::SlabError(error->text);
  }
  return ReadSavedInputs(text, path);
}

}  // namespace sheet
