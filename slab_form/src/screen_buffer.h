#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "deck_catalogue/catalogue_view.h"
#include "slab_calc/report.h"
#include "slab_form/form_view.h"

namespace slabform {

// The view as the calculation and the catalogue write to it. A catalogue
// load appends thousands of names to the report and then clears them all, and
// lists thousands of models: the lines and the names are gathered here and
// reach the screen in one call each (Flush, after every handler, and the
// names also before the list's selection is set or read).
class ScreenBuffer final : public deck::CatalogueView, private slab::Report {
 public:
  explicit ScreenBuffer(FormView& view) : view_(view) {}

  slab::Report& ReportArea() override { return *this; }
  void ClearModelList() override;
  void AddModel(std::string_view name_bytes) override;
  void SelectModel(int index) override;
  int SelectedModel() const override;
  void SetBoxText(slab::Input box, std::string_view text) override { view_.SetBoxText(box, text); }

  // Hands what was gathered to the view.
  void Flush();

 private:
  void ClearReport() override;
  void AddReportLine(std::string_view line) override;
  void FlushNames() const;

  FormView& view_;
  std::string pending_lines_;
  bool has_pending_lines_ = false;
  bool clear_pending_ = false;
  mutable std::vector<std::string> pending_names_;
};

}  // namespace slabform
