/*
 * Turns a row of cells into one line of CSV text, quoting a cell only where needed. Both public
 * functions join cells with commas through the same append helper and differ in how an empty text
 * comes out. No state is kept between calls.
 */
#include "slab_csv/csv_writer.h"

#include <csv.h>

#include <algorithm>

namespace slab::csv {
namespace {

// Control bytes (a NUL or a tab from a batch cell, an ESC from a catalogue
// name) are no text data outside quotes.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

bool NeedsQuotes(std::string_view field) {
  // Returning here also keeps front() and back() below from running on an empty view, which is
  // undefined.
  if (field.empty()) return false;
  if (field.find_first_of(",\"") != std::string_view::npos) return true;
  if (std::any_of(field.begin(), field.end(), IsControl)) return true;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return blank(field.front()) || blank(field.back());
}

void AppendField(std::string& line, std::string_view field, bool quote_empty) {
  if (!NeedsQuotes(field) && !(quote_empty && field.empty())) {
    line += field;
    return;
  }
  const std::size_t start = line.size();
  // Given no buffer, this call only measures: a"b needs 6 bytes, being "a""b". The second call
  // fills exactly that room.
  const std::size_t size = csv_write(nullptr, 0, field.data(), field.size());
  line.resize(start + size);
  csv_write(line.data() + start, size, field.data(), field.size());
}

}  // namespace

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    AppendField(line, fields[i], false);
  }
  line += '\n';
  return line;
}

std::string CsvLineOfCells(const std::vector<std::optional<std::string>>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    // A nullopt adds nothing between its commas: a, nullopt and an empty text give a,,"".
    if (cells[i]) AppendField(line, *cells[i], true);
  }
  line += '\n';
  return line;
}

}  // namespace slab::csv
