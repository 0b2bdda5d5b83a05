#pragma once
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "deck_catalogue/catalogue_view.h"
#include "deck_catalogue/deck_catalogue.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"
#include "ui/clickable_image.h"
#include "ui/memo_report.h"

namespace slabui {

// The one window of the program: fourteen input boxes, the deck-model list
// with its Load button, the section picture, the maker's banner, the report
// area and the Calculate button. Controls carry their names as object names.
class TForm203 final : public QWidget, private deck::CatalogueView {
  Q_OBJECT
 public:
  // The catalogue and the decimal symbol belong to the application and
  // outlive the window. Creating the window runs FormCreate.
  TForm203(deck::DeckCatalogue& catalogue, slab::DecimalSeparator& separator, QWidget* parent = nullptr);

  void Button1Click();
  void Button2Click();
  void ComboBox1Change();
  void FormCreate();
  void Image2Click();
  void FormShow();

  QPlainTextEdit* Memo1;
  QPushButton* Button1;
  QFrame* Panel1;
  QLabel* Image1;
  QGroupBox* GroupBox1;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
  QGroupBox* GroupBox2;
  QLabel *Label8, *Label9, *Label10, *Label11;
  QLineEdit *Edit8, *Edit9, *Edit10, *Edit11, *Edit12;
  QLabel *Label12, *Label13;
  QLineEdit* Edit13;
  QLabel* Label14;
  QLineEdit* Edit14;
  QGroupBox* GroupBox3;
  QLabel* Label16;
  QComboBox* ComboBox1;
  QPushButton* Button2;
  QFrame* Panel2;
  ClickableImage* Image2;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void CreateInputBoxes();
  void CreateCatalogueControls();
  void SetTabOrder();
  void ConnectHandlers();
  // Runs a handler through the application's error display, with the report
  // area brought up to date before any error box appears.
  void Handle(const std::function<void()>& handler);
  QLineEdit* Box(slab::Input input) const { return boxes_[slab::Index(input)]; }

  // What the catalogue writes in the window.
  slab::Report& ReportArea() override { return *report_; }
  void ClearModelList() override;
  void AddModel(std::string_view name_bytes) override;
  void SelectModel(int index) override;
  int SelectedModel() const override;
  void SetBoxText(slab::Input box, std::string_view text) override;
  void FlushModelNames() const;

  deck::DeckCatalogue& catalogue_;
  slab::DecimalSeparator& separator_;
  std::array<QLineEdit*, slab::kInputCount> boxes_{};
  std::unique_ptr<MemoReport> report_;
  // Names gathered during a load, handed to the list in one call.
  mutable QStringList pending_names_;
};

}  // namespace slabui
