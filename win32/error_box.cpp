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
  // No owner and task-modal: the box belongs to the application, and no
  // window of the program takes input while it is open, also before the
  // main window is shown.
  const std::wstring caption_z(caption);
  std::wstring text_z(text);
  // The box ends its text at a NUL, which a box or a cell can hold; shown as
  // U+2400 SYMBOL FOR NULL, the rest of the message is not lost.
  std::replace(text_z.begin(), text_z.end(), L'\0', L'\u2400');
  MessageBoxW(nullptr, text_z.c_str(), caption_z.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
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
