#pragma once
#include <windows.h>

#include <string>

#include "slab_calc/report.h"

namespace win32ui {

// The report area (a multi-line EDIT) as the core's Report. A catalogue load
// appends thousands of names and then clears them all in one handler, so
// appended lines are gathered and reach the box in one edit when the handler
// ends (Flush), or are dropped unseen by a clear.
class EditReport final : public slab::Report {
 public:
  explicit EditReport(HWND edit) : edit_(edit) {}

  void ClearReport() override;
  void AddReportLine(std::string_view line) override;
  // Puts the gathered lines into the box. The window calls it after every
  // handler, also one that failed, before any error box is shown.
  void Flush();

 private:
  HWND edit_;
  std::string pending_;
  bool pending_lines_ = false;
  bool clear_pending_ = false;
};

}  // namespace win32ui
