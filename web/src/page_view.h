#pragma once
#include "slab_form/form_view.h"

namespace slab::web {

// The window's screen as the page shows it: every call goes to the page's
// element of the same object name (Edit1, ComboBox1, Memo1 ...).
class PageView final : public slab::form::FormView {
 public:
  std::string BoxText(slab::calc::Input box) const override;
  void SetBoxText(slab::calc::Input box, std::string_view text) override;
  void ClearModelList() override;
  void AddModels(const std::vector<std::string>& names) override;
  void SelectModel(int index) override;
  int SelectedModel() const override;
  void ClearReportArea() override;
  void AppendReportLines(std::string_view lines) override;
  void FocusReportArea() override;
  void ShowErrorBox(std::string_view caption, std::string_view text) override;
  void OpenMakerPage() override;
};

}  // namespace slab::web
