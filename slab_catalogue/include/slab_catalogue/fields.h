#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace slab::catalogue {

// One catalogue line cut into its columns, each a piece of the line (valid
// while the line's bytes are). Entries past the line's last column are
// empty; there is no separate count.
inline constexpr std::size_t kFieldCount = 40;
using Fields = std::array<std::string_view, kFieldCount>;

// Cuts `line` at its delimiter commas and trims every byte of value 32 or
// less from both ends of each column; bytes of 128 and above are text. There
// is no quoting: a comma right after a delimiter comma belongs to the next
// column, so in ",,," after text the 1st and 3rd commas delimit. A line of
// more than 40 columns keeps its first 40. Rewrites all 40 entries.
void SplitFields(std::string_view line, Fields& fields);

}  // namespace slab::catalogue
