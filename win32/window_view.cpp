// What the window's behaviour reads and writes on the screen.
#include "win32/application_texts.h"
#include "win32/error_box.h"
#include "win32/main_window.h"
#include "slab_os/utf16.h"

namespace slab::win32 {
namespace {

std::wstring WindowText(HWND control) {
  // The extra element holds the terminator GetWindowTextW writes; the resize then trims to the
  // count really copied. For "abc" the buffer is 4 long and the result 3; an empty control gives
  // an empty string.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The EDIT control breaks lines at CR LF only.
std::wstring WithSystemLineBreaks(std::string_view lines) {
  std::wstring text = slab::os::WideFromUtf8(lines);
  std::wstring out;
  out.reserve(text.size() + text.size() / 16);
  for (const wchar_t c : text) {
    // Expects bare LF in the input: "a\nb" becomes "a\r\nb", while a CR LF already there would
    // come out as CR CR LF.
    if (c == L'\n') out += L'\r';
    out += c;
  }
  return out;
}

}  // namespace

std::string MainWindow::BoxText(slab::calc::Input box) const { return slab::os::Utf8FromWide(WindowText(Box(box))); }

void MainWindow::SetBoxText(slab::calc::Input box, std::string_view text) {
  SetWindowTextW(Box(box), slab::os::WideFromUtf8(text).c_str());
}

void MainWindow::ClearModelList() { SendMessageW(Control(ControlRole::ModelList), CB_RESETCONTENT, 0, 0); }

void MainWindow::AddModels(const std::vector<std::string>& names) {
  HWND list = Control(ControlRole::ModelList);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  for (const std::string& name : names) {
    // The converted name is a temporary that lives only until this call returns; that is enough
    // because a list with CBS_HASSTRINGS keeps its own copy.
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(slab::os::WideFromUtf8(name).c_str()));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  // Turning redraw back on paints nothing by itself, so the list is marked for repainting.
  InvalidateRect(list, nullptr, TRUE);
}

// CB_SETCURSEL sends no notification, so a selection made here never comes
// back as the user's pick.
void MainWindow::SelectModel(int index) { SendMessageW(Control(ControlRole::ModelList), CB_SETCURSEL, index, 0); }

int MainWindow::SelectedModel() const {
  const LRESULT selected = SendMessageW(Control(ControlRole::ModelList), CB_GETCURSEL, 0, 0);
  return selected == CB_ERR ? -1 : static_cast<int>(selected);
}

void MainWindow::ClearReportArea() { SetWindowTextW(Control(ControlRole::ReportArea), L""); }

void MainWindow::AppendReportLines(std::string_view lines) {
  HWND memo = Control(ControlRole::ReportArea);
  std::wstring text = WithSystemLineBreaks(lines);
  const int length = GetWindowTextLengthW(memo);
  // The break goes before the new lines, so "a" then "b" gives "a\r\nb", with no blank line at the
  // top.
  if (length > 0) text.insert(0, L"\r\n");
  // An empty selection at the end makes EM_REPLACESEL append instead of overwriting what the user
  // has selected.
  SendMessageW(memo, EM_SETSEL, length, length);
  SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

void MainWindow::FocusReportArea() {
  // The target is stored even while the window is hidden, when the focus itself is not moved.
  focus_ = Control(ControlRole::ReportArea);
  if (IsWindowVisible(window_)) SetFocus(focus_);
}

void MainWindow::ShowErrorBox(std::string_view caption, std::string_view text) {
  // Qualified because the member of the same name hides the free function here.
  slab::win32::ShowErrorBox(slab::os::WideFromUtf8(caption), slab::os::WideFromUtf8(text));
}

}  // namespace slab::win32
