#pragma once
#include <string_view>

namespace slab::win32 {

// The window class, by which tests and the start-up measurement find the
// program's window.
inline constexpr std::wstring_view kWindowClass = L"TForm203";

// The maker's page the banner opens; fixed when the program is configured.
std::wstring_view MakerWebAddress();

}  // namespace slab::win32
