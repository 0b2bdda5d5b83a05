#include "screen_buffer.h"

#include "deck_catalogue/display_name.h"

namespace slabform {

void ScreenBuffer::ClearModelList() {
  pending_names_.clear();
  view_.ClearModelList();
}

void ScreenBuffer::AddModel(std::string_view name_bytes) { pending_names_.push_back(deck::DisplayName(name_bytes)); }

void ScreenBuffer::SelectModel(int index) {
  FlushNames();
  view_.SelectModel(index);
}

int ScreenBuffer::SelectedModel() const {
  FlushNames();
  return view_.SelectedModel();
}

void ScreenBuffer::FlushNames() const {
  if (pending_names_.empty()) return;
  view_.AddModels(pending_names_);
  pending_names_.clear();
}

void ScreenBuffer::ClearReport() {
  pending_lines_.clear();
  has_pending_lines_ = false;
  clear_pending_ = true;
}

void ScreenBuffer::AddReportLine(std::string_view line) {
  if (has_pending_lines_) pending_lines_ += '\n';
  pending_lines_ += line;
  has_pending_lines_ = true;
}

void ScreenBuffer::Flush() {
  FlushNames();
  if (clear_pending_) {
    view_.ClearReportArea();
    clear_pending_ = false;
  }
  if (!has_pending_lines_) return;
  view_.AppendReportLines(pending_lines_);
  pending_lines_.clear();
  has_pending_lines_ = false;
}

}  // namespace slabform
