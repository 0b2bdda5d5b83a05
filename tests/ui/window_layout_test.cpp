// The window as laid out at design time: size, flags, every control's
// place, size and text, the tab order and the pictures.
#include <QApplication>
#include <QImage>
#include <QTest>

#include "ui/application_texts.h"
#include "window_fixture.h"

namespace {

struct ControlCase {
  const char* name;
  const char* parent;
  QRect geometry;
  const char* text;  // caption, label text or design-time box text; nullptr: none to check
};

// Positions within the parent's area, sizes in pixels.
const ControlCase kControls[] = {
    {"Memo1", "Form203", {543, 17, 482, 504}, ""},
    {"Button1", "Form203", {944, 530, 81, 27}, "计算"},
    {"Panel1", "Form203", {9, 15, 527, 175}, nullptr},
    {"Image1", "Panel1", {0, 0, 526, 172}, nullptr},
    {"GroupBox1", "Form203", {9, 254, 259, 235}, "截面参数"},
    {"GroupBox2", "Form203", {276, 198, 259, 182}, "荷载与材料"},
    {"GroupBox3", "Form203", {276, 388, 259, 101}, "压型钢板数据库"},
    {"Panel2", "Form203", {8, 200, 187, 50}, nullptr},
    {"Image2", "Panel2", {2, 2, 183, 46}, nullptr},
    {"Edit1", "GroupBox1", {164, 17, 87, 22}, "56"},
    {"Edit2", "GroupBox1", {164, 43, 87, 22}, "15"},
    {"Edit3", "GroupBox1", {164, 69, 87, 22}, "58"},
    {"Edit4", "GroupBox1", {164, 95, 87, 22}, "75"},
    {"Edit5", "GroupBox1", {164, 121, 87, 22}, "80"},
    {"Edit6", "GroupBox1", {164, 146, 87, 22}, "1.2"},
    {"Edit7", "GroupBox1", {164, 172, 87, 22}, "2.4"},
    {"Edit14", "GroupBox1", {164, 198, 87, 22}, "0"},
    {"Edit8", "GroupBox2", {164, 17, 87, 22}, "1.5"},
    {"Edit9", "GroupBox2", {164, 43, 87, 22}, "1.5"},
    {"Edit10", "GroupBox2", {164, 69, 87, 22}, "2.5"},
    {"Edit11", "GroupBox2", {164, 95, 87, 22}, "215"},
    {"Edit12", "GroupBox2", {164, 121, 87, 22}, "11.9"},
    {"Edit13", "GroupBox2", {164, 146, 87, 22}, "28000"},
    {"Label1", "GroupBox1", {34, 26, 109, 14}, "压型钢板宽度B1(mm)"},
    {"Label2", "GroupBox1", {34, 52, 109, 14}, "压型钢板宽度B2(mm)"},
    {"Label3", "GroupBox1", {34, 78, 109, 14}, "压型钢板宽度B3(mm)"},
    {"Label4", "GroupBox1", {34, 103, 108, 14}, "压型钢板高度hs(mm)"},
    {"Label5", "GroupBox1", {34, 129, 108, 14}, "混凝土板厚度hc(mm)"},
    {"Label6", "GroupBox1", {34, 155, 109, 14}, "压型钢板厚度TK(mm)"},
    {"Label7", "GroupBox1", {86, 181, 64, 14}, "楼板跨度(m)"},
    {"Label14", "GroupBox1", {17, 207, 133, 14}, "每米压板惯性矩Is(cm4/m)"},
    {"Label8", "GroupBox2", {43, 26, 105, 14}, "附加恒载SDL(kN/m2)"},
    {"Label9", "GroupBox2", {17, 52, 126, 14}, "施工活荷载CONS(kN/m2)"},
    {"Label10", "GroupBox2", {34, 78, 107, 14}, "使用活载LIVE(kN/m2)"},
    {"Label11", "GroupBox2", {34, 103, 110, 14}, "钢板屈服强度fa(MPa)"},
    {"Label12", "GroupBox2", {26, 129, 122, 14}, "混凝土抗压强度fc(MPa)"},
    {"Label13", "GroupBox2", {26, 155, 124, 14}, "混凝土弹性模量Ec(MPa)"},
    {"Label16", "GroupBox3", {26, 34, 24, 14}, "型号"},
    {"ComboBox1", "GroupBox3", {64, 32, 185, 22}, nullptr},
    {"Button2", "GroupBox3", {168, 64, 75, 25}, "载入表格"},
};

QString TextOf(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QPushButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
  return {};
}

TEST_F(WindowTest, EveryControlSitsWhereTheLayoutPutsIt) {
  ExpectErrorBoxes(2);  // no catalogue: every box keeps its design-time text
  auto& f = Start();
  EXPECT_EQ(f.findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively).size() >= 40, true);
  for (const ControlCase& c : kControls) {
    SCOPED_TRACE(c.name);
    auto* w = f.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->parentWidget(), nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.parent));
    EXPECT_EQ(w->geometry(), c.geometry);
    if (c.text != nullptr) {
      EXPECT_EQ(TextOf(w), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(w->font().pixelSize(), 11);
  }
}

TEST_F(WindowTest, WindowHasFixedClientAreaAndOnlyACloseButton) {
  ExpectErrorBoxes(2);
  auto& f = Start();
  EXPECT_EQ(f.windowTitle(), slabui::WindowCaption());
  EXPECT_EQ(f.size(), QSize(1041, 569));
  EXPECT_EQ(f.minimumSize(), QSize(1041, 569));
  EXPECT_EQ(f.maximumSize(), QSize(1041, 569));
  EXPECT_EQ(f.pos(), QPoint(165, 113));
  const Qt::WindowFlags flags = f.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(f.palette().color(QPalette::Window), f.palette().color(QPalette::Button));
}

TEST_F(WindowTest, ControlsBehaveAsSetAtDesignTime) {
  ExpectErrorBoxes(2);
  auto& f = Start();
  const auto* memo = ReportArea(f);
  EXPECT_FALSE(memo->isReadOnly());
  EXPECT_TRUE(memo->tabChangesFocus());
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  const auto* calculate = CalculateButton(f);
  EXPECT_FALSE(calculate->isDefault());
  EXPECT_FALSE(calculate->autoDefault());
  EXPECT_FALSE(LoadButton(f)->autoDefault());
  const auto* models = ModelList(f);
  EXPECT_FALSE(models->isEditable());
  EXPECT_EQ(models->maxVisibleItems(), 8);
  for (const char* name : {"Panel1", "Panel2", "Image1", "Image2", "GroupBox1", "Label1"}) {
    const QWidget* w = Control<QWidget>(f, name);
    EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
  }
}

TEST_F(WindowTest, TabWalksTheControlsInTheirOrderAndComesBack) {
  ExpectErrorBoxes(2);
  auto& f = Start();
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  ReportArea(f)->setFocus();
  const char* order[] = {"Button1", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit14",
                         "Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "ComboBox1", "Button2", "Memo1"};
  for (const char* name : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
  }
}

TEST_F(WindowTest, EnteringABoxWithTabSelectsItsText) {
  ExpectErrorBoxes(2);
  auto& f = Start();
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QPushButton* calculate = CalculateButton(f);
  calculate->setFocus();
  QTest::keyClick(calculate, Qt::Key_Tab);
  EXPECT_EQ(Control<QLineEdit>(f, "Edit1")->selectedText(), QStringLiteral("56"));
}

TEST_F(WindowTest, BothPicturesAreDecodedAndDrawn) {
  ExpectErrorBoxes(2);
  auto& f = Start();
  const QImage shot = f.grab().toImage();
  const QColor face = f.palette().color(QPalette::Button);
  auto non_face_pixels = [&](QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += QColor(shot.pixel(x, y)) != face ? 1 : 0;
    return n;
  };
  // The section picture fills 488 x 160 from the panel's top-left corner; the
  // banner fills its image area.
  const QRect section(Control<QFrame>(f, "Panel1")->mapTo(&f, QPoint(0, 0)), QSize(488, 160));
  const QRect banner(Control<QLabel>(f, "Image2")->mapTo(&f, QPoint(0, 0)), QSize(183, 46));
  EXPECT_GT(non_face_pixels(section), 488 * 160 / 2);
  EXPECT_GT(non_face_pixels(banner), 183 * 46 / 2);
  // Right of the section picture the panel's face shows.
  const QRect beside(Control<QFrame>(f, "Panel1")->mapTo(&f, QPoint(495, 40)), QSize(20, 100));
  EXPECT_EQ(non_face_pixels(beside), 0);
}

}  // namespace
