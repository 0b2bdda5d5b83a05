/*
 * Joins fields into one CSV line ended by a line feed, quoting a field only where its content
 * calls for it.
 */
#include "cli/csv_writer.h"

#include <csv.h>

namespace slabcli {
namespace {

bool NeedsQuotes(std::string_view field) {
  if (field.find_first_of(",\"\r\n") != std::string_view::npos) return true;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  // Blanks at either end are quoted because some CSV readers trim them from bare fields.
  return !field.empty() && (blank(field.front()) || blank(field.back()));
}

void AppendField(std::string& line, std::string_view field) {
  if (!NeedsQuotes(field)) {
    line += field;
    return;
  }
  const std::size_t start = line.size();
  // With no buffer csv_write only measures. The field a"b has 3 bytes and needs 6, as "a""b", so
  // the line grows by 6 before the second call fills them.
  const std::size_t size = csv_write(nullptr, 0, field.data(), field.size());
  line.resize(start + size);
  csv_write(line.data() + start, size, field.data(), field.size());
}

}  // namespace

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    AppendField(line, fields[i]);
  }
  line += '\n';
  return line;
}

}  // namespace slabcli
