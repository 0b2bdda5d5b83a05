#pragma once
// Windows only: the program holds its texts in UTF-8; Win32 takes UTF-16.
#include <string>
#include <string_view>

namespace slab::os {

// A byte sequence that is no UTF-8 becomes U+FFFD, as the system converter
// makes it. Texts longer than the system counts (INT_MAX units) throw
// std::length_error.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace slab::os
