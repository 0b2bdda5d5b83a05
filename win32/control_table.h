#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "slab_form/form_layout.h"

// The window's controls as native child windows, made from the window's
// layout. Every control is a direct child of the main window: a group box
// or a panel only frames the controls drawn over it, so one window
// procedure gets every notification.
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

struct ControlSpec {
  std::wstring name;    // the control's name in the window's layout
  ControlKind kind;
  std::wstring parent;  // L"" for the window itself
  slabform::Rect rect;  // within the parent's area, at 96 dpi
  std::string text;     // UTF-8
  int bevels = 0;       // panels: 1 lowered outer, 2 lowered inner and outer
};

// Creation order: the focusable controls first and in tab order, then the
// labels and pictures, then the frames, so every frame lies below what it
// holds and the tab order follows the order of the siblings.
inline constexpr std::size_t kControlCount = 40;
const std::array<ControlSpec, kControlCount>& Controls();

// Control identifiers start above the dialog manager's IDOK and IDCANCEL, so
// Return and Escape never reach a handler.
inline constexpr int kFirstControlId = 100;

std::optional<std::size_t> ControlIndex(std::wstring_view name);
int ControlId(std::wstring_view name);
// The control's rectangle in the window's client area, still at 96 dpi.
slabform::Rect WindowRect(const ControlSpec& spec);

// Edit1 ... Edit14 and Label1 ... Label14 are numbered after their input.
std::wstring BoxName(slab::Input input);

}  // namespace win32ui
