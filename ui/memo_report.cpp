#include "ui/memo_report.h"

namespace slabui {

void MemoReport::ClearReport() {
  pending_.clear();
  pending_lines_ = false;
  clear_pending_ = true;
}

void MemoReport::AddReportLine(std::string_view line) {
  if (pending_lines_) pending_ += '\n';
  pending_ += line;
  pending_lines_ = true;
}

void MemoReport::Flush() {
  if (clear_pending_) {
    memo_.clear();
    clear_pending_ = false;
  }
  if (!pending_lines_) return;
  // appendPlainText starts a new row after the existing text, or fills the
  // first row of an empty box.
  memo_.appendPlainText(QString::fromUtf8(pending_.data(), static_cast<qsizetype>(pending_.size())));
  pending_.clear();
  pending_lines_ = false;
}

}  // namespace slabui
