#include "ui/slab_window.h"

#include <QDesktopServices>
#include <QEvent>
#include <QProxyStyle>
#include <QShowEvent>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QUrl>
#include <limits>
#include <vector>

#include "slab_calc/input_labels.h"
#include "slab_form/form_layout.h"
#include "slab_os/regional_separator.h"
#include "ui/application_texts.h"
#include "ui/error_display.h"
#include "ui/jpeg_image.h"

namespace slabui {

// The layout's names read as they would in the window's own code.
using namespace slabform;

namespace {

QRect ToQRect(Rect r) { return {r.left, r.top, r.width, r.height}; }

template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QFrame* LoweredPanel(QWidget* parent, const char* name, Rect geometry, int bevels) {
  auto* panel = Named(new QFrame(parent), name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(bevels);
  panel->setGeometry(ToQRect(geometry));
  return panel;
}

// List rows of a fixed 16 pixels, as the drop-down list draws them.
class FixedHeightRows final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kModelListItemHeight};
  }
};

// Styles that open the list as a menu over the box (Fusion among them)
// ignore maxVisibleItems and show every entry at once, past the screen's
// edge for a long catalogue. A plain list dropping down below the box shows
// eight rows and a scroll bar.
class DropDownListStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

SlabWindow::SlabWindow(deck::DeckCatalogue& catalogue, const slab::DecimalSeparator& separator, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      form_(*this, catalogue, separator) {
  // The name the window is known by, kept as its object name.
  setObjectName(QStringLiteral("Form203"));
  setWindowTitle(WindowCaption());
  QFont font(Utf8(kFontFamily));
  font.setPixelSize(kFontPixelHeight);
  setFont(font);
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);
  setFixedSize(kClientSize.width, kClientSize.height);
  move(kWindowPosition.left, kWindowPosition.top);

  CreateControls();
  SetTabOrder();
  ConnectHandlers();
  documents_ = new ReportAreaDocuments(this, Memo1, *this, catalogue, form_);
  form_.Created();
}

void SlabWindow::CreateControls() {
  Memo1 = Named(new QPlainTextEdit(this), "Memo1");
  Memo1->setGeometry(ToQRect(kReportArea));
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setTabChangesFocus(true);

  Button1 = Named(new QPushButton(Utf8(kCalculateText), this), "Button1");
  Button1->setGeometry(ToQRect(kCalculateButton));
  Button1->setAutoDefault(false);

  Panel1 = LoweredPanel(this, "Panel1", kSectionPanel, 1);
  Image1 = Named(new QLabel(Panel1), "Image1");
  Image1->setGeometry(ToQRect(kSectionPicture));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(QPixmap::fromImage(LoadPicture(QStringLiteral(":/pictures/section.jpg"))));

  CreateInputBoxes();
  CreateCatalogueControls();

  Panel2 = LoweredPanel(this, "Panel2", kBannerPanel, 2);
  Image2 = Named(new ClickableImage(Panel2), "Image2");
  Image2->setGeometry(ToQRect(kBannerPicture));
  Image2->setPixmap(QPixmap::fromImage(LoadPicture(QStringLiteral(":/pictures/banner.jpg"))));
}

void SlabWindow::CreateInputBoxes() {
  GroupBox1 = Named(new QGroupBox(Utf8(kSectionGroupText), this), "GroupBox1");
  GroupBox1->setGeometry(ToQRect(kSectionGroup));
  GroupBox2 = Named(new QGroupBox(Utf8(kLoadGroupText), this), "GroupBox2");
  GroupBox2->setGeometry(ToQRect(kLoadGroup));
  for (const InputBoxLayout& box : kInputBoxes) {
    QGroupBox* group = box.group == 1 ? GroupBox1 : GroupBox2;
    const QString number = QString::number(slab::Index(box.input) + 1);
    auto* label = new QLabel(Utf8(slab::LabelText(box.input)), group);
    label->setObjectName(QStringLiteral("Label") + number);
    label->setGeometry(ToQRect(box.label));
    auto* edit = new QLineEdit(QString::fromStdString(slab::kDesignTimeTexts[slab::Index(box.input)]), group);
    edit->setObjectName(QStringLiteral("Edit") + number);
    edit->setGeometry(ToQRect(box.edit));
    // Qt cuts a text at 32767 characters by default; a box takes any length.
    edit->setMaxLength(std::numeric_limits<int>::max());
    boxes_[slab::Index(box.input)] = edit;
  }
}

void SlabWindow::CreateCatalogueControls() {
  GroupBox3 = Named(new QGroupBox(Utf8(kCatalogueGroupText), this), "GroupBox3");
  GroupBox3->setGeometry(ToQRect(kCatalogueGroup));
  Label16 = Named(new QLabel(Utf8(kModelLabelText), GroupBox3), "Label16");
  Label16->setGeometry(ToQRect(kModelLabel));
  ComboBox1 = Named(new QComboBox(GroupBox3), "ComboBox1");
  ComboBox1->setGeometry(ToQRect(kModelList));
  ComboBox1->setEditable(false);
  ComboBox1->setMaxVisibleItems(kModelListVisibleItems);
  auto* list_style = new DropDownListStyle;
  list_style->setParent(ComboBox1);
  ComboBox1->setStyle(list_style);
  ComboBox1->setItemDelegate(new FixedHeightRows(ComboBox1));
  Button2 = Named(new QPushButton(Utf8(kLoadText), GroupBox3), "Button2");
  Button2->setGeometry(ToQRect(kLoadButton));
  Button2->setAutoDefault(false);
}

void SlabWindow::SetTabOrder() {
  // Panels, group boxes, labels and pictures take no focus by default; the
  // layout lists the boxes in tab order.
  std::vector<QWidget*> order = {Memo1, Button1};
  for (const InputBoxLayout& box : kInputBoxes) order.push_back(Box(box.input));
  order.push_back(ComboBox1);
  order.push_back(Button2);
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void SlabWindow::ConnectHandlers() {
  connect(Button1, &QPushButton::clicked, this, [this] { form_.Calculate(); });
  connect(Button2, &QPushButton::clicked, this, [this] { form_.LoadCatalogue(); });
  // activated comes from the user only; a selection made by the program
  // raises no change.
  connect(ComboBox1, &QComboBox::activated, this, [this] { form_.ApplyPickedModel(); });
  connect(Image2, &ClickableImage::clicked, this, [this] { form_.OpenMakerPage(); });
}

void SlabWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) form_.AboutToShow();
  QWidget::showEvent(event);
}

void SlabWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) form_.RegionalSettingsChanged(slab::os::RegionalSeparator());
  QWidget::changeEvent(event);
}

std::string SlabWindow::BoxText(slab::Input box) const { return Box(box)->text().toStdString(); }

void SlabWindow::SetBoxText(slab::Input box, std::string_view text) { Box(box)->setText(Utf8(text)); }

void SlabWindow::ClearModelList() { ComboBox1->clear(); }

void SlabWindow::AddModels(const std::vector<std::string>& names) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(names.size()));
  for (const std::string& name : names) items.append(QString::fromStdString(name));
  ComboBox1->addItems(items);
}

void SlabWindow::SelectModel(int index) { ComboBox1->setCurrentIndex(index); }

int SlabWindow::SelectedModel() const { return ComboBox1->currentIndex(); }

void SlabWindow::ClearReportArea() { Memo1->clear(); }

void SlabWindow::AppendReportLines(std::string_view lines) {
  // appendPlainText starts a new row after the existing text, or fills the
  // first row of an empty box.
  Memo1->appendPlainText(Utf8(lines));
}

void SlabWindow::FocusReportArea() { Memo1->setFocus(); }

void SlabWindow::ShowErrorBox(std::string_view caption, std::string_view text) { ShowError(Utf8(caption), Utf8(text)); }

void SlabWindow::OpenMakerPage() {
  // Whether a browser opens or not, the window stays as it is.
  QDesktopServices::openUrl(QUrl(MakerWebAddress()));
}

}  // namespace slabui
