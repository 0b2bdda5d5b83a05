#pragma once
#include <string>
#include <string_view>

#include "slab_calc/report.h"
#include "slab_form/form_view.h"

namespace slab::form {

// The report area as the calculation and the catalogue write to it. A
// catalogue load that stops shows thousands of names, and a complete one
// clears the area: the lines are gathered here and reach the screen in one
// call (Flush, after every handler).
class ScreenBuffer final : private slab::calc::Report {
 public:
  explicit ScreenBuffer(FormView& view) : view_(view) {}

  slab::calc::Report& ReportArea() { return *this; }

  // Hands what was gathered to the view.
  void Flush();

 private:
  void ClearReport() override;
  void AddReportLine(std::string_view line) override;

  FormView& view_;
  std::string pending_lines_;
  bool has_pending_lines_ = false;
  bool clear_pending_ = false;
};

}  // namespace slab::form
