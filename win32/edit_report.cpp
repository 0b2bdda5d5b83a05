#include "win32/edit_report.h"

#include "win32/utf16.h"

namespace win32ui {

void EditReport::ClearReport() {
  pending_.clear();
  pending_lines_ = false;
  clear_pending_ = true;
}

void EditReport::AddReportLine(std::string_view line) {
  // The EDIT control breaks lines at CR LF only.
  if (pending_lines_) pending_ += "\r\n";
  pending_ += line;
  pending_lines_ = true;
}

void EditReport::Flush() {
  if (clear_pending_) {
    SetWindowTextW(edit_, L"");
    clear_pending_ = false;
  }
  if (!pending_lines_) return;
  // The lines start a new row after what the box holds, or fill the first
  // row of an empty box.
  std::wstring text = Utf8ToUtf16(pending_);
  const int length = GetWindowTextLengthW(edit_);
  if (length > 0) text.insert(0, L"\r\n");
  SendMessageW(edit_, EM_SETSEL, length, length);
  SendMessageW(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  pending_.clear();
  pending_lines_ = false;
}

}  // namespace win32ui
