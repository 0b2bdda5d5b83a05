#pragma once
#include <QPlainTextEdit>
#include <string>

#include "slab_calc/report.h"

namespace slabui {

// The report area as the core's Report. A catalogue load appends thousands
// of names and then clears them all in one handler, so appended lines are
// gathered and reach the text box in one edit when the handler ends
// (Flush), or are dropped unseen by a clear.
class MemoReport final : public slab::Report {
 public:
  explicit MemoReport(QPlainTextEdit& memo) : memo_(memo) {}

  void ClearReport() override;
  void AddReportLine(std::string_view line) override;
  // Puts the gathered lines into the text box. The window calls it after
  // every handler, also one that failed, before any error box is shown.
  void Flush();

 private:
  QPlainTextEdit& memo_;
  std::string pending_;
  bool pending_lines_ = false;
  bool clear_pending_ = false;
};

}  // namespace slabui
