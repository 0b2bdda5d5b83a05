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
namespace slab::win32 {

using slab::form::ControlRole;

struct ControlSpec {
  ControlRole role;
  slab::calc::Input input = {};            // boxes and their labels: whose
  std::wstring name;                 // the object name tests and tools find it by
  std::optional<ControlRole> frame;  // the frame its position is in; none: the window
  slab::form::Rect rect;               // within the frame's area, at 96 dpi
  std::string text;                  // UTF-8
  int bevels = 0;                    // panels: 1 lowered outer, 2 lowered inner and outer
};

// Creation order: the focusable controls first and in tab order, then the
// labels and pictures, then the frames, so every frame lies below what it
// holds and the tab order follows the order of the siblings. A control's
// identifier is kFirstControlId plus its place in this order.
inline constexpr std::size_t kControlCount = 40;
const std::array<ControlSpec, kControlCount>& Controls();

// Control identifiers start above the dialog manager's IDOK and IDCANCEL, so
// Return and Escape never reach a handler.
inline constexpr int kFirstControlId = 100;

// Places in the creation order: of a control that stands once, of an
// input's box, and of the control with an object name (none when no control
// has it).
std::size_t ControlIndex(ControlRole role);
std::size_t BoxIndex(slab::calc::Input input);
std::optional<std::size_t> ControlIndex(std::wstring_view name);
// The identifier of the control with an object name.
int ControlId(std::wstring_view name);
// The control's rectangle in the window's client area, still at 96 dpi.
slab::form::Rect WindowRect(const ControlSpec& spec);

}  // namespace slab::win32
