#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slab::csv {

// One CSV record ending in "\n". A field is written as it is when a reader
// takes it back unchanged; one holding a comma, a quote or a control byte
// (line breaks, tabs, NUL, ESC...), or starting or ending with a blank, is
// quoted with its quotes doubled.
std::string CsvLine(const std::vector<std::string>& fields);

// The same for cells that may be left blank (nullopt, written as nothing): a
// given text reads back given, so an empty one is written "".
std::string CsvLineOfCells(const std::vector<std::optional<std::string>>& cells);

}  // namespace slab::csv
