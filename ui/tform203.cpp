#include "ui/tform203.h"

#include <QDesktopServices>
#include <QEvent>
#include <QProxyStyle>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QUrl>
#include <limits>

#include "deck_catalogue/display_name.h"
#include "slab_calc/calculate_slab.h"
#include "ui/application_texts.h"
#include "ui/error_display.h"
#include "ui/form_layout.h"
#include "ui/jpeg_image.h"
#include "ui/locale_separator.h"

namespace slabui {
namespace {

constexpr QSize kClientSize(1041, 569);
constexpr QPoint kWindowPosition(165, 113);

template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QFrame* LoweredPanel(QWidget* parent, const char* name, QRect geometry, int bevels) {
  auto* panel = Named(new QFrame(parent), name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(bevels);
  panel->setGeometry(geometry);
  return panel;
}

// List rows of a fixed 16 pixels, as the drop-down list draws them.
class FixedHeightRows final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), 16};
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

TForm203::TForm203(deck::DeckCatalogue& catalogue, slab::DecimalSeparator& separator, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      catalogue_(catalogue),
      separator_(separator) {
  setObjectName(QStringLiteral("Form203"));
  setWindowTitle(WindowCaption());
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  setFont(font);
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);
  setFixedSize(kClientSize);
  move(kWindowPosition);

  CreateControls();
  report_ = std::make_unique<MemoReport>(*Memo1);
  SetTabOrder();
  ConnectHandlers();
  Memo1->setFocus();
  FormCreate();
}

void TForm203::CreateControls() {
  Memo1 = Named(new QPlainTextEdit(this), "Memo1");
  Memo1->setGeometry(543, 17, 482, 504);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setTabChangesFocus(true);

  Button1 = Named(new QPushButton(QStringLiteral("计算"), this), "Button1");
  Button1->setGeometry(944, 530, 81, 27);
  Button1->setAutoDefault(false);

  Panel1 = LoweredPanel(this, "Panel1", {9, 15, 527, 175}, 1);
  Image1 = Named(new QLabel(Panel1), "Image1");
  Image1->setGeometry(0, 0, 526, 172);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(QPixmap::fromImage(LoadPicture(QStringLiteral(":/pictures/section.jpg"))));

  CreateInputBoxes();
  CreateCatalogueControls();

  Panel2 = LoweredPanel(this, "Panel2", {8, 200, 187, 50}, 2);
  Image2 = Named(new ClickableImage(Panel2), "Image2");
  Image2->setGeometry(2, 2, 183, 46);
  Image2->setPixmap(QPixmap::fromImage(LoadPicture(QStringLiteral(":/pictures/banner.jpg"))));
}

void TForm203::CreateInputBoxes() {
  GroupBox1 = Named(new QGroupBox(QStringLiteral("截面参数"), this), "GroupBox1");
  GroupBox1->setGeometry(9, 254, 259, 235);
  GroupBox2 = Named(new QGroupBox(QStringLiteral("荷载与材料"), this), "GroupBox2");
  GroupBox2->setGeometry(276, 198, 259, 182);
  std::array<QLabel*, slab::kInputCount> labels{};
  for (const InputBoxLayout& box : kInputBoxes) {
    QGroupBox* group = box.group == 1 ? GroupBox1 : GroupBox2;
    const QString number = QString::number(slab::Index(box.input) + 1);
    auto* label = new QLabel(QString::fromUtf8(box.label_text), group);
    label->setObjectName(QStringLiteral("Label") + number);
    label->setGeometry(box.label);
    auto* edit = new QLineEdit(QString::fromStdString(slab::kDesignTimeTexts[slab::Index(box.input)]), group);
    edit->setObjectName(QStringLiteral("Edit") + number);
    edit->setGeometry(box.edit);
    // Qt cuts a text at 32767 characters by default; a box takes any length.
    edit->setMaxLength(std::numeric_limits<int>::max());
    labels[slab::Index(box.input)] = label;
    boxes_[slab::Index(box.input)] = edit;
  }
  Label1 = labels[0], Label2 = labels[1], Label3 = labels[2], Label4 = labels[3], Label5 = labels[4];
  Label6 = labels[5], Label7 = labels[6], Label8 = labels[7], Label9 = labels[8], Label10 = labels[9];
  Label11 = labels[10], Label12 = labels[11], Label13 = labels[12], Label14 = labels[13];
  Edit1 = boxes_[0], Edit2 = boxes_[1], Edit3 = boxes_[2], Edit4 = boxes_[3], Edit5 = boxes_[4];
  Edit6 = boxes_[5], Edit7 = boxes_[6], Edit8 = boxes_[7], Edit9 = boxes_[8], Edit10 = boxes_[9];
  Edit11 = boxes_[10], Edit12 = boxes_[11], Edit13 = boxes_[12], Edit14 = boxes_[13];
}

void TForm203::CreateCatalogueControls() {
  GroupBox3 = Named(new QGroupBox(QStringLiteral("压型钢板数据库"), this), "GroupBox3");
  GroupBox3->setGeometry(276, 388, 259, 101);
  Label16 = Named(new QLabel(QStringLiteral("型号"), GroupBox3), "Label16");
  Label16->setGeometry(26, 34, 24, 14);
  ComboBox1 = Named(new QComboBox(GroupBox3), "ComboBox1");
  ComboBox1->setGeometry(64, 32, 185, 22);
  ComboBox1->setEditable(false);
  ComboBox1->setMaxVisibleItems(8);
  auto* list_style = new DropDownListStyle;
  list_style->setParent(ComboBox1);
  ComboBox1->setStyle(list_style);
  ComboBox1->setItemDelegate(new FixedHeightRows(ComboBox1));
  Button2 = Named(new QPushButton(QStringLiteral("载入表格"), GroupBox3), "Button2");
  Button2->setGeometry(168, 64, 75, 25);
  Button2->setAutoDefault(false);
}

void TForm203::SetTabOrder() {
  // Panels, group boxes, labels and pictures take no focus by default.
  const std::array<QWidget*, 18> order = {Memo1, Button1, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7,
                                          Edit14, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, ComboBox1, Button2};
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void TForm203::ConnectHandlers() {
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  // activated comes from the user only; a selection made by the program
  // raises no change.
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(Image2, &ClickableImage::clicked, this, [this] { Image2Click(); });
}

void TForm203::Handle(const std::function<void()>& handler) {
  RunHandler([&] {
    struct FlushOnExit {
      MemoReport& report;
      ~FlushOnExit() { report.Flush(); }
    } flush{*report_};
    handler();
  });
}

void TForm203::Button1Click() {
  Handle([this] {
    slab::BoxTexts texts;
    for (std::size_t i = 0; i < slab::kInputCount; ++i) texts[i] = boxes_[i]->text().toStdString();
    slab::CalculateSlab(texts, *report_, separator_);
  });
}

void TForm203::Button2Click() {
  Handle([this] { catalogue_.LoadSections(*this, separator_); });
}

void TForm203::ComboBox1Change() {
  Handle([this] { catalogue_.ApplySection(*this, separator_); });
}

void TForm203::FormCreate() { Button2Click(); }

void TForm203::FormShow() { Button2Click(); }

void TForm203::Image2Click() {
  // Whether a browser opens or not, the window stays as it is.
  Handle([] { QDesktopServices::openUrl(QUrl(MakerWebAddress())); });
}

void TForm203::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) FormShow();
  QWidget::showEvent(event);
}

void TForm203::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) separator_ = SeparatorOf(QLocale());
  QWidget::changeEvent(event);
}

void TForm203::ClearModelList() {
  pending_names_.clear();
  ComboBox1->clear();
}

void TForm203::AddModel(std::string_view name_bytes) {
  pending_names_.append(QString::fromStdString(deck::DisplayName(name_bytes)));
}

void TForm203::FlushModelNames() const {
  if (pending_names_.isEmpty()) return;
  ComboBox1->addItems(pending_names_);
  pending_names_.clear();
}

void TForm203::SelectModel(int index) {
  FlushModelNames();
  ComboBox1->setCurrentIndex(index);
}

int TForm203::SelectedModel() const {
  FlushModelNames();
  return ComboBox1->currentIndex();
}

void TForm203::SetBoxText(slab::Input box, std::string_view text) {
  Box(box)->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace slabui
