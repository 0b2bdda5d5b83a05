/*
 * Gathers report lines into one text and hands it to the view on Flush, after any clear that is
 * due.
 */
#include "screen_buffer.h"

namespace slab::form {

void ScreenBuffer::ClearReport() {
  pending_lines_.clear();
  has_pending_lines_ = false;
  clear_pending_ = true;
}

void ScreenBuffer::AddReportLine(std::string_view line) {
  // Tests the flag, not the text, so an empty first line keeps its row: "" then "a" gives "\na".
  if (has_pending_lines_) pending_lines_ += '\n';
  pending_lines_ += line;
  has_pending_lines_ = true;
}

void ScreenBuffer::Flush() {
  if (clear_pending_) {
    view_.ClearReportArea();
    clear_pending_ = false;
  }
  if (!has_pending_lines_) return;
  view_.AppendReportLines(pending_lines_);
  pending_lines_.clear();
  has_pending_lines_ = false;
}

}  // namespace slab::form
