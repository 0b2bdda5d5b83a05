/*
 * Reads a CSV of slab inputs into batch rows and writes one slab back under the same column names.
 * The header is resolved once into a list of columns, and records are then read by position
 * against that list, so columns may come in any order or be left out. The reader, the writer and
 * the list of names in the error text walk the same symbol and title tables, so the order and keys
 * of those tables shape all three.
 */
#include "slab_design/input_rows.h"

#include <algorithm>
#include <optional>

#include "slab_calc/ascii_lower.h"
#include "slab_csv/csv_writer.h"

namespace slab::design {
namespace {

using slab::csv::CsvError;
using slab::csv::CsvRecord;

using Column = InputColumn;

constexpr std::string_view kId = "id";
constexpr std::string_view kModel = "model";
constexpr std::string_view kLoadFactors = "load_factors";

std::string KnownColumns() {
  std::string known = std::string(kId) + ", " + std::string(kModel);
  for (const std::string_view symbol : slab::calc::kInputSymbols) known += ", " + std::string(symbol);
  known += ", " + std::string(kLoadFactors);
  for (const TitleField& field : kTitleFields) known += ", " + std::string(field.key);
  return known;
}

// Letter case is ignored: no two input symbols differ only in it.
std::optional<Column> ColumnNamed(std::string_view name) {
  const std::string lower = slab::calc::AsciiLower(name);
  if (lower == kId) return Column{Column::Kind::Id};
  if (lower == kModel) return Column{Column::Kind::Model};
  if (lower == kLoadFactors) return Column{Column::Kind::LoadFactors};
  for (std::size_t i = 0; i < slab::calc::kInputCount; ++i) {
    // The index is the input's place in kInputSymbols, which ReadRow uses again to choose the
    // element of row.inputs. The symbols are lowered here because some have capitals, while the
    // title keys below are already in lower case.
    if (slab::calc::AsciiLower(slab::calc::kInputSymbols[i]) == lower) return Column{Column::Kind::Input, i};
  }
  for (std::size_t i = 0; i < kTitleFields.size(); ++i) {
    if (kTitleFields[i].key == lower) return Column{Column::Kind::Title, i};
  }
  return std::nullopt;
}

std::vector<Column> ReadHeader(const slab::csv::CsvRecord& header) {
  std::vector<Column> columns;
  std::vector<std::string> seen;
  for (const std::string& name : header.fields) {
    const std::optional<Column> column = ColumnNamed(name);
    if (!column) {
      throw slab::csv::CsvError(header.line,
                                "no column can be named \"" + name + "\"; the columns are " + KnownColumns());
    }
    // Names are compared in lower case, so "B1" and "b1" count as the same column. Without this
    // the later column would silently overwrite the earlier one in ReadRow.
    if (std::find(seen.begin(), seen.end(), slab::calc::AsciiLower(name)) != seen.end()) {
      throw slab::csv::CsvError(header.line, "the column \"" + name + "\" is named twice");
    }
    seen.push_back(slab::calc::AsciiLower(name));
    columns.push_back(*column);
  }
  return columns;
}

BatchRow ReadRow(const std::vector<Column>& columns, const slab::csv::CsvRecord& record) {
  BatchRow row;
  row.line = record.line;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    // A cell that is not given leaves its field unset, so RowTexts keeps the starting text. The
    // record must hold at least as many fields as the header has columns, since both are indexed
    // by column.
    if (!record.given[c]) continue;
    const std::string& cell = record.fields[c];
    switch (columns[c].kind) {
      case Column::Kind::Id:
        row.id = cell;
        break;
      case Column::Kind::Model:
        row.model = cell;
        break;
      case Column::Kind::Input:
        row.inputs[columns[c].index] = cell;
        break;
      case Column::Kind::LoadFactors:
        row.load_factors = cell;
        break;
      case Column::Kind::Title:
        row.title.*kTitleFields[columns[c].index].member = cell;
        break;
    }
  }
  if (row.id.empty()) row.id = std::to_string(row.line);
  return row;
}

}  // namespace

std::vector<BatchRow> ReadInputRows(std::string_view csv_text) {
  return ReadInputRows(slab::csv::ReadCsvTable(csv_text));
}

InputRowReader::InputRowReader(const slab::csv::CsvRecord& header) : columns_(ReadHeader(header)) {}

BatchRow InputRowReader::Row(const slab::csv::CsvRecord& record) const { return ReadRow(columns_, record); }

slab::csv::CsvError NoHeaderError() {
  return slab::csv::CsvError(1, "the file is empty; it needs a header row naming its columns");
}

std::vector<BatchRow> ReadInputRows(const std::vector<slab::csv::CsvRecord>& records) {
  if (records.empty()) throw NoHeaderError();
  const InputRowReader reader(records.front());
  std::vector<BatchRow> rows;
  // Record 0 is the header, so a file with a header alone gives no rows and no error.
  for (std::size_t r = 1; r < records.size(); ++r) rows.push_back(reader.Row(records[r]));
  return rows;
}

std::string InputRowCsv(std::string_view id, std::string_view model, const slab::calc::BoxTexts& texts,
                        slab::calc::LoadFactors factors, const TitleBlock& title) {
  std::vector<std::string> header = {std::string(kId), std::string(kModel)};
  // The header and the row grow in step from here on; every name added to one needs its cell added
  // to the other. An empty model goes out as no cell, whereas an empty input text is still written
  // as a cell.
  std::vector<std::optional<std::string>> row = {std::string(id), std::nullopt};
  if (!model.empty()) row[1] = std::string(model);
  for (std::size_t i = 0; i < slab::calc::kInputCount; ++i) {
    header.emplace_back(slab::calc::kInputSymbols[i]);
    row.emplace_back(texts[i]);
  }
  // Only what differs from a file without these columns is written, so a
  // file of the designed factors and no title block stays as it always was.
  if (factors != slab::calc::kDefaultLoadFactors) {
    header.emplace_back(kLoadFactors);
    row.emplace_back(std::string(slab::calc::LoadFactorsOf(factors).key));
  }
  for (const TitleField& field : kTitleFields) {
    if ((title.*field.member).empty()) continue;
    header.emplace_back(field.key);
    row.emplace_back(title.*field.member);
  }
  return slab::csv::CsvLine(header) + slab::csv::CsvLineOfCells(row);
}

}  // namespace slab::design
