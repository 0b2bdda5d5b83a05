#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace slab::cli {

// The columns a terminal gives UTF-8 text: two for each wide East Asian
// character (Chinese, full-width forms), one for any other.
std::size_t DisplayWidth(std::string_view utf8);

// Prints the rows with their columns aligned as a terminal shows them, two
// blanks apart, and a rule of dashes under the first `heading_rows` rows.
// Cells are shown as VisibleText, so a line break or a tab in one cannot
// break the table; the last column is not padded.
void PrintAlignedTable(std::vector<std::vector<std::string>> rows, std::size_t heading_rows, std::ostream& out);

}  // namespace slab::cli
