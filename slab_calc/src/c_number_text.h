#pragma once
#include <string>

namespace slab::calc {

// The correctly rounded extended value of a text in the C library's grammar
// ("-1.25e300": "." as separator, no blanks), read with the fixed "C"
// numeric rules whatever locale the program has set. A value past the
// extended range comes back as an infinity.
long double CNumberTextToExtended(const std::string& text);

}  // namespace slab::calc
