#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace slabcli {

// One CSV record ending in "\n". A field is written as it is when a reader
// takes it back unchanged; one holding a comma, a quote or a line break, or
// starting or ending with a blank or tab, is quoted with its quotes doubled.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace slabcli
