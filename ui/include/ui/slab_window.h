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

#include "deck_catalogue/deck_catalogue.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"
#include "slab_form/form_layout.h"
#include "slab_form/form_view.h"
#include "slab_form/slab_form.h"
#include "ui/report_area_documents.h"
#include "ui/clickable_image.h"

namespace slabui {

// The one window of the program, drawn with Qt: fourteen input boxes, the
// deck-model list with its Load button, the section picture, the maker's
// banner, the report area and the Calculate button. The window and its
// controls keep the names users and scripts know (Form203, Edit1, ComboBox1,
// Memo1 ...) as their object names, by which tests find them; the code names
// them by role.
// What the window does is slabform::SlabForm's; this class only places the
// controls, shows what it is told and passes events on.
class SlabWindow final : public QWidget, private slabform::FormView {
  Q_OBJECT
 public:
  // The catalogue belongs to the application and outlives the window.
  // Creating the window loads the catalogue once; showing it, once more.
  SlabWindow(deck::DeckCatalogue& catalogue, const slab::DecimalSeparator& separator, QWidget* parent = nullptr);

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
  Widget* Make(slabform::ControlRole role);
  QFrame* MakeLoweredPanel(slabform::ControlRole role);
  void SetTabOrder();
  void ConnectHandlers();
  QLineEdit* Box(slab::Input input) const { return boxes_[slab::Index(input)]; }

  // slabform::FormView over the widgets.
  std::string BoxText(slab::Input box) const override;
  void SetBoxText(slab::Input box, std::string_view text) override;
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
  std::array<QWidget*, slabform::kControls.size()> controls_{};
  std::array<QLineEdit*, slab::kInputCount> boxes_{};
  slabform::SlabForm form_;
  ReportAreaDocuments* documents_ = nullptr;
};

}  // namespace slabui
