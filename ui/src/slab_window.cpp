#include "ui/slab_window.h"

#include <QDesktopServices>
#include <QEvent>
#include <QProxyStyle>
#include <QShowEvent>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QUrl>
#include <limits>
#include <type_traits>
#include <vector>

#include "slab_calc/input_labels.h"
#include "slab_form/form_layout.h"
#include "slab_os/regional_separator.h"
#include "ui/application_texts.h"
#include "ui/chinese_faces.h"
#include "ui/error_display.h"
#include "ui/jpeg_image.h"

namespace slab::ui {

// The layout's names read as they would in the window's own code.
using namespace slab::form;

namespace {

QRect ToQRect(Rect r) { return {r.left, r.top, r.width, r.height}; }

QString Latin1(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

void Place(QWidget* widget, std::string_view object_name, Rect geometry) {
  widget->setObjectName(Latin1(object_name));
  widget->setGeometry(ToQRect(geometry));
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

SlabWindow::SlabWindow(slab::catalogue::DeckCatalogue& catalogue, const slab::calc::DecimalSeparator& separator,
                       slab::form::Preferences& preferences, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      form_(*this, catalogue, separator, preferences) {
  // The name the window is known by, kept as its object name.
  setObjectName(Latin1(kWindowName));
  setWindowTitle(WindowCaption());
  QFont font = WithSimplifiedChineseFaces(QFont(Utf8(kFontFamily)));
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
  documents_ = new ReportAreaDocuments(this, report_area_, *this, catalogue, form_, preferences);
  form_.Created();
}

template <class Widget>
Widget* SlabWindow::Make(ControlRole role) {
  const ControlLayout& layout = LayoutOf(role);
  auto* widget = new Widget(layout.parent ? controls_[static_cast<std::size_t>(*layout.parent)] : this);
  Place(widget, layout.object_name, layout.rect);
  if constexpr (std::is_base_of_v<QGroupBox, Widget>) {
    widget->setTitle(Utf8(layout.text));
  } else if constexpr (requires { widget->setText(QString()); }) {
    widget->setText(Utf8(layout.text));
  }
  controls_[static_cast<std::size_t>(role)] = widget;
  return widget;
}

QFrame* SlabWindow::MakeLoweredPanel(ControlRole role) {
  auto* panel = Make<QFrame>(role);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(LayoutOf(role).bevels);
  return panel;
}

void SlabWindow::CreateControls() {
  report_area_ = Make<QPlainTextEdit>(ControlRole::ReportArea);
  report_area_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  report_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  report_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  report_area_->setTabChangesFocus(true);

  calculate_button_ = Make<QPushButton>(ControlRole::CalculateButton);
  calculate_button_->setAutoDefault(false);

  MakeLoweredPanel(ControlRole::SectionPanel);
  auto* section = Make<QLabel>(ControlRole::SectionPicture);
  section->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  section->setPixmap(QPixmap::fromImage(LoadPicture(QStringLiteral(":/pictures/section.jpg"))));

  CreateInputBoxes();
  CreateCatalogueControls();

  MakeLoweredPanel(ControlRole::BannerPanel);
  banner_ = Make<ClickableImage>(ControlRole::BannerPicture);
  banner_->setPixmap(QPixmap::fromImage(LoadPicture(QStringLiteral(":/pictures/banner.jpg"))));
}

void SlabWindow::CreateInputBoxes() {
  Make<QGroupBox>(ControlRole::SectionGroup);
  Make<QGroupBox>(ControlRole::LoadGroup);
  for (const InputBoxLayout& box : kInputBoxes) {
    QWidget* group = controls_[static_cast<std::size_t>(box.group)];
    auto* label = new QLabel(Utf8(slab::calc::LabelText(box.input)), group);
    // Against their boxes: every label ends at its rectangle's right edge.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(label, InputLabelName(box.input), box.label);
    auto* edit =
        new QLineEdit(QString::fromStdString(slab::calc::kDesignTimeTexts[slab::calc::Index(box.input)]), group);
    Place(edit, InputBoxName(box.input), box.edit);
    // Qt cuts a text at 32767 characters by default; a box takes any length.
    edit->setMaxLength(std::numeric_limits<int>::max());
    boxes_[slab::calc::Index(box.input)] = edit;
  }
}

void SlabWindow::CreateCatalogueControls() {
  Make<QGroupBox>(ControlRole::CatalogueGroup);
  Make<QLabel>(ControlRole::ModelLabel);
  model_list_ = Make<QComboBox>(ControlRole::ModelList);
  model_list_->setEditable(false);
  model_list_->setMaxVisibleItems(kModelListVisibleItems);
  auto* list_style = new DropDownListStyle;
  list_style->setParent(model_list_);
  model_list_->setStyle(list_style);
  model_list_->setItemDelegate(new FixedHeightRows(model_list_));
  load_button_ = Make<QPushButton>(ControlRole::LoadButton);
  load_button_->setAutoDefault(false);
}

void SlabWindow::SetTabOrder() {
  // Panels, group boxes, labels and pictures take no focus by default; the
  // layout lists the boxes in tab order.
  std::vector<QWidget*> order = {report_area_, calculate_button_};
  for (const InputBoxLayout& box : kInputBoxes) order.push_back(Box(box.input));
  order.push_back(model_list_);
  order.push_back(load_button_);
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void SlabWindow::ConnectHandlers() {
  connect(calculate_button_, &QPushButton::clicked, this, [this] { form_.Calculate(); });
  connect(load_button_, &QPushButton::clicked, this, [this] { form_.LoadCatalogue(); });
  // activated comes from the user only; a selection made by the program
  // raises no change.
  connect(model_list_, &QComboBox::activated, this, [this] { form_.ApplyPickedModel(); });
  connect(banner_, &ClickableImage::clicked, this, [this] { form_.OpenMakerPage(); });
}

void SlabWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) form_.AboutToShow();
  QWidget::showEvent(event);
}

void SlabWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) form_.RegionalSettingsChanged(slab::os::RegionalSeparator());
  QWidget::changeEvent(event);
}

std::string SlabWindow::BoxText(slab::calc::Input box) const { return Box(box)->text().toStdString(); }

void SlabWindow::SetBoxText(slab::calc::Input box, std::string_view text) { Box(box)->setText(Utf8(text)); }

void SlabWindow::ClearModelList() { model_list_->clear(); }

void SlabWindow::AddModels(const std::vector<std::string>& names) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(names.size()));
  for (const std::string& name : names) items.append(QString::fromStdString(name));
  model_list_->addItems(items);
}

void SlabWindow::SelectModel(int index) { model_list_->setCurrentIndex(index); }

int SlabWindow::SelectedModel() const { return model_list_->currentIndex(); }

void SlabWindow::ClearReportArea() { report_area_->clear(); }

void SlabWindow::AppendReportLines(std::string_view lines) {
  // appendPlainText starts a new row after the existing text, or fills the
  // first row of an empty box.
  report_area_->appendPlainText(Utf8(lines));
}

void SlabWindow::FocusReportArea() { report_area_->setFocus(); }

void SlabWindow::ShowErrorBox(std::string_view caption, std::string_view text) { ShowError(Utf8(caption), Utf8(text)); }

void SlabWindow::OpenMakerPage() {
  // Whether a browser opens or not, the window stays as it is.
  QDesktopServices::openUrl(QUrl(MakerWebAddress()));
}

}  // namespace slab::ui
