#include "win32/error_box.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "slab_calc/slab_error.h"
#include "slab_form/form_layout.h"
#include "slab_os/utf16.h"

namespace slab::win32 {
namespace {

void ShowMessageBox(std::wstring_view caption, std::wstring_view text) {
  // Owned by the window that is active (the main window, or a dialog of the
  // program): the system keeps it from input while the box is open and
  // activates it again afterwards, so the keyboard focus comes back where it
  // was; a box without an owner left no window active. Before the main
  // window is shown none is active, and the box is task-modal: no window of
  // the program takes input while it is open.
  const HWND owner = GetActiveWindow();
  const std::wstring caption_z(caption);
  std::wstring text_z(text);
  // The box ends its text at a NUL, which a box or a cell can hold; shown as
  // U+2400 SYMBOL FOR NULL, the rest of the message is not lost.
  std::replace(text_z.begin(), text_z.end(), L'\0', L'\u2400');
  MessageBoxW(owner, text_z.c_str(), caption_z.c_str(), MB_OK | MB_ICONERROR | (owner ? MB_APPLMODAL : MB_TASKMODAL));
}

ErrorBoxFunction& CurrentBox() {
  static ErrorBoxFunction show = ShowMessageBox;
  return show;
}

}  // namespace

ErrorBoxFunction SetErrorBoxFunction(ErrorBoxFunction show) {
  ErrorBoxFunction previous = std::move(CurrentBox());
  CurrentBox() = show ? std::move(show) : ErrorBoxFunction(ShowMessageBox);
  return previous;
}

void ShowErrorBox(std::wstring_view caption, std::wstring_view text) { CurrentBox()(caption, text); }

void ShowEscapedError(std::string_view message) {
  ShowErrorBox(slab::os::WideFromUtf8(slab::form::kApplicationTitle),
               slab::os::WideFromUtf8(slab::calc::ErrorBoxText(message)));
}

}  // namespace slab::win32
