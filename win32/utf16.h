#pragma once
#include <string>
#include <string_view>

namespace win32ui {

// The core speaks UTF-8, every Win32 call UTF-16. A byte sequence that is no
// UTF-8 becomes U+FFFD, as the system converter makes it.
std::wstring Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::wstring_view utf16);

}  // namespace win32ui
