#pragma once
#include <string_view>

namespace win32ui {

// The caption of every error box.
inline constexpr std::wstring_view kApplicationTitle = L"组合楼板(Quarnel)";
inline constexpr std::wstring_view kWindowCaption = L"压型钢板组合楼板(QUARNEL) 版本2014-07-17";
// The window class, by which tests and the start-up measurement find the window.
inline constexpr std::wstring_view kWindowClass = L"TForm203";

// The maker's page the banner opens; fixed when the program is configured.
std::wstring_view MakerWebAddress();

}  // namespace win32ui
