#pragma once
#include <cstddef>
#include <string_view>

namespace slab::catalogue {

// SplitFields' cutting and trimming for the first `limit` columns only (at
// most kFieldCount): they come out as SplitFields gives them, whatever
// follows. Returns how many of `columns` it wrote; the others are untouched.
std::size_t SplitLeadingFields(std::string_view line, std::string_view* columns, std::size_t limit);

}  // namespace slab::catalogue
