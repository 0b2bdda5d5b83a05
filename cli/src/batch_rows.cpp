/*
 * Turns CSV text into batch rows in two steps. The first record is the header: it decides what
 * each column means, and the list made from it is then used to read the later records by position.
 * A fault in the header is thrown as a CsvError carrying the header's line, before a data row is
 * looked at. Cells are kept as text, with no number parsed.
 */
#include "cli/batch_rows.h"

#include <algorithm>
#include <cctype>

#include "cli/csv_reader.h"

namespace slabcli {
namespace {

// What a header cell names: an input, or one of the two other columns.
struct Column {
  enum class Kind { Input, Model, Id } kind = Kind::Input;
  // Index into slab::kInputSymbols. It has a meaning for Kind::Input alone; id and model columns
  // leave it at 0.
  std::size_t input = 0;
};

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can have, such as the bytes of a non-ASCII header name.
std::string Folded(std::string_view s) {
  std::string folded(s);
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return folded;
}

std::string KnownColumns() {
  std::string known = "id, model";
  for (const std::string_view symbol : slab::kInputSymbols) known += ", " + std::string(symbol);
  return known;
}

// Letter case is ignored: no two input symbols differ only in it.
std::optional<Column> ColumnNamed(std::string_view name) {
  const std::string folded = Folded(name);
  if (folded == "id") return Column{Column::Kind::Id};
  if (folded == "model") return Column{Column::Kind::Model};
  for (std::size_t i = 0; i < slab::kInputCount; ++i) {
    if (Folded(slab::kInputSymbols[i]) == folded) return Column{Column::Kind::Input, i};
  }
  return std::nullopt;
}

std::vector<Column> ReadHeader(const CsvRecord& header) {
  std::vector<Column> columns;
  std::vector<std::string> seen;
  for (const std::string& name : header.fields) {
    const std::optional<Column> column = ColumnNamed(name);
    if (!column) {
      throw CsvError(header.line, "no column can be named \"" + name + "\"; the columns are " + KnownColumns());
    }
    // Names are compared folded, so "ID" after "id" counts as a repeat. Without this a later
    // filled cell would silently replace the earlier one in ReadRow.
    if (std::find(seen.begin(), seen.end(), Folded(name)) != seen.end()) {
      throw CsvError(header.line, "the column \"" + name + "\" is named twice");
    }
    seen.push_back(Folded(name));
    columns.push_back(*column);
  }
  return columns;
}

BatchRow ReadRow(const std::vector<Column>& columns, const CsvRecord& record) {
  BatchRow row;
  row.line = record.line;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    // The index is not checked here: a record must have at least as many fields as the header.
    const std::string& cell = record.fields[c];
    // An empty cell leaves the row as BatchRow starts it, so it reads the same as a column the
    // header does not have.
    if (cell.empty()) continue;
    switch (columns[c].kind) {
      case Column::Kind::Id:
        row.id = cell;
        break;
      case Column::Kind::Model:
        row.model = cell;
        break;
      case Column::Kind::Input:
        row.inputs[columns[c].input] = cell;
        break;
    }
  }
  if (row.id.empty()) row.id = std::to_string(row.line);
  return row;
}

}  // namespace

std::vector<BatchRow> ReadBatchRows(std::string_view csv_text) {
  const std::vector<CsvRecord> records = ReadCsvTable(csv_text);
  if (records.empty()) throw CsvError(1, "the file is empty; it needs a header row naming its columns");
  const std::vector<Column> columns = ReadHeader(records.front());
  std::vector<BatchRow> rows;
  // Record 0 is the header, so a file with a header alone gives an empty list, not an error.
  for (std::size_t r = 1; r < records.size(); ++r) rows.push_back(ReadRow(columns, records[r]));
  return rows;
}

}  // namespace slabcli
