#pragma once
#include <array>
#include <optional>
#include <string_view>

// The window's controls as laid out at design time, in pixels at 96 dots per
// inch. Every control is a direct child of the main window: a group box or a
// panel only frames the controls drawn over it, so one window procedure gets
// every notification.
namespace win32ui {

enum class ControlKind {
  ReportArea,  // multi-line EDIT
  PushButton,
  InputBox,    // single-line EDIT
  ModelList,   // drop-down-list COMBOBOX
  InputLabel,  // STATIC, right-aligned against its input box
  Label,       // STATIC
  GroupBox,
  Panel,       // STATIC with a lowered bevel
  Picture,     // STATIC that draws a decoded JPEG
};

struct PixelRect {
  int left, top, width, height;
};

struct ControlSpec {
  std::wstring_view name;    // the control's name in the window's layout
  ControlKind kind;
  std::wstring_view parent;  // L"" for the window itself
  PixelRect rect;            // within the parent's area
  std::wstring_view text;
  int bevels = 0;            // panels: 1 lowered outer, 2 lowered inner and outer
};

// Creation order: the focusable controls first and in tab order, then the
// labels and pictures, then the frames, so every frame lies below what it
// holds and the tab order follows the order of the siblings.
inline constexpr std::size_t kControlCount = 40;
extern const std::array<ControlSpec, kControlCount> kControls;

// Control identifiers start above the dialog manager's IDOK and IDCANCEL, so
// Return and Escape never reach a handler.
inline constexpr int kFirstControlId = 100;

int ControlId(std::wstring_view name);
// The control's rectangle in the window's client area, still at 96 dpi.
PixelRect WindowRect(const ControlSpec& spec);
std::optional<std::size_t> ControlIndex(std::wstring_view name);

}  // namespace win32ui
