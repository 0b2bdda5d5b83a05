#pragma once
#include <string>
#include <string_view>

namespace slab::cli {

// Text for the terminal with its control characters shown instead of acted
// on: tab, line feed and carriage return as \t, \n, \r, any other C0 control
// and DEL as \xHH, and a C1 control (U+0080 to U+009F in UTF-8) as \u00HH.
// Everything else, a backslash included, is kept as it is. A catalogue name
// or a batch cell may hold such bytes; raw, they would break a table's
// columns or drive the terminal.
std::string VisibleText(std::string_view text);

}  // namespace slab::cli
