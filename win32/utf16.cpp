#include "win32/utf16.h"

#include "slab_calc/windows_text.h"

namespace win32ui {

// One converter for the whole program: the window's texts convert exactly as
// the core's and the command line's do.
std::wstring Utf8ToUtf16(std::string_view utf8) { return slab::WideFromUtf8(utf8); }

std::string Utf16ToUtf8(std::wstring_view utf16) { return slab::Utf8FromWide(utf16); }

}  // namespace win32ui
