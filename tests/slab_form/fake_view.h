#pragma once
// The window as plain data, for driving slab::form::SlabForm without a toolkit.
// It behaves as the real controls do where the behaviour depends on them: a
// cleared list selects nothing, an index outside the list selects nothing,
// appended report rows follow the existing text on a row of their own.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "slab_calc/slab_input.h"
#include "slab_form/form_view.h"

namespace slab::testing {

// The catalogue the form tests load: three models; line 0 is applied only
// when the list is empty.
inline const std::string kThreeLineCatalogue =
    "0,首行,9,99,99,9,9,9\n"
    "1,YX75-200-600,1.2,151.84,75,56,15,58\n"
    "2,YX51-250-750,0.8,39.45,51,40.5,27,135\n";

class FakeView final : public slab::form::FormView {
 public:
  struct Box {
    std::string caption, text;
  };

  FakeView() : boxes(slab::calc::kDesignTimeTexts) {}

  // A box the test did not announce fails the test at once: a real window
  // would block on it.
  void ExpectErrorBoxes(int count) { allowed_boxes_ = static_cast<int>(error_boxes.size()) + count; }

  std::string BoxText(slab::calc::Input box) const override { return boxes[slab::calc::Index(box)]; }
  void SetBoxText(slab::calc::Input box, std::string_view text) override {
    boxes[slab::calc::Index(box)] = std::string(text);
  }

  void ClearModelList() override {
    models.clear();
    selected = -1;
  }
  void AddModels(const std::vector<std::string>& names) override {
    ++model_hand_overs;
    models.insert(models.end(), names.begin(), names.end());
  }
  void SelectModel(int index) override {
    selected = index >= 0 && static_cast<std::size_t>(index) < models.size() ? index : -1;
  }
  int SelectedModel() const override { return selected; }
  // What the user does: picks item `index` in the open list.
  void Pick(int index) { selected = index; }

  void ClearReportArea() override { report.clear(); }
  void AppendReportLines(std::string_view lines) override {
    ++report_hand_overs;
    if (!report.empty()) report += '\n';
    report += lines;
  }
  void FocusReportArea() override { report_has_focus = true; }

  void ShowErrorBox(std::string_view caption, std::string_view text) override {
    error_boxes.push_back({std::string(caption), std::string(text)});
    if (static_cast<int>(error_boxes.size()) > allowed_boxes_) ADD_FAILURE() << "unexpected error box: " << text;
    // What the user sees behind the box.
    report_behind_boxes.push_back(report);
  }

  void OpenMakerPage() override { ++maker_pages_opened; }

  slab::calc::BoxTexts boxes;
  std::vector<std::string> models;
  int selected = -1;
  std::string report;  // rows separated by '\n', as the report area holds them
  bool report_has_focus = false;
  std::vector<Box> error_boxes;
  std::vector<std::string> report_behind_boxes;
  int maker_pages_opened = 0;
  int model_hand_overs = 0;
  int report_hand_overs = 0;

 private:
  int allowed_boxes_ = 0;
};

}  // namespace slab::testing
