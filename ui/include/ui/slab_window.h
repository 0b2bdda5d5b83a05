#pragma once
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "slab_catalogue/deck_catalogue.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"
#include "slab_form/form_layout.h"
#include "slab_form/form_view.h"
#include "slab_form/preferences.h"
#include "slab_form/slab_form.h"
#include "ui/report_area_documents.h"
#include "ui/clickable_image.h"

namespace slab::ui {

// The one window of the program, drawn with Qt: fourteen input boxes, the
// deck-model list with its Load button, the section picture, the maker's
// banner, the report area and the Calculate button. The window and its
// controls keep the names users and scripts know (Form203, Edit1, ComboBox1,
// Memo1 ...) as their object names, by which tests find them; the code names
// them by role.
// What the window does is slab::form::SlabForm's; this class only places the
// controls, shows what it is told and passes events on.
class SlabWindow final : public QWidget, private slab::form::FormView {
  Q_OBJECT
 public:
  // The catalogue and the preferences belong to the application and outlive
  // the window. Creating the window loads the catalogue once; showing it,
  // once more.
  SlabWindow(slab::catalogue::DeckCatalogue& catalogue, const slab::calc::DecimalSeparator& separator,
             slab::form::Preferences& preferences, QWidget* parent = nullptr);

  // The report area's document commands (sheet and inputs).
  ReportAreaDocuments& Documents() const { return *documents_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void CreateInputBoxes();
  void CreateCatalogueControls();
  // A control that stands once, named and placed in its frame as laid out.
  template <class Widget>
  Widget* Make(slab::form::ControlRole role);
  QFrame* MakeLoweredPanel(slab::form::ControlRole role);
  void SetTabOrder();
  void ConnectHandlers();
  QLineEdit* Box(slab::calc::Input input) const { return boxes_[slab::calc::Index(input)]; }

  // slab::form::FormView over the widgets.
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

  QPlainTextEdit* report_area_ = nullptr;
  QPushButton* calculate_button_ = nullptr;
  QComboBox* model_list_ = nullptr;
  QPushButton* load_button_ = nullptr;
  ClickableImage* banner_ = nullptr;
  // Every control that stands once, by role: the frames hold the others.
  std::array<QWidget*, slab::form::kControls.size()> controls_{};
  std::array<QLineEdit*, slab::calc::kInputCount> boxes_{};
  slab::form::SlabForm form_;
  ReportAreaDocuments* documents_ = nullptr;
};

}  // namespace slab::ui
