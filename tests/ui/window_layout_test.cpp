// The window as laid out at design time: size, flags, every control's
// place, size and text, the tab order and the pictures.
#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QTest>
#include <QTextLayout>

#include "support/window_layout_golden.h"
#include "ui/application_texts.h"
#include "window_fixture.h"

namespace {

// The casts are tried in turn. A widget of no listed type, such as a combo box, gives a null
// QString, which compares equal to the empty text of its layout entry.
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
  // Only a lower bound, since the recursive search also finds widgets Qt makes for itself, such as
  // a text area's viewport and scroll bars.
  EXPECT_EQ(f.findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively).size() >= 40, true);
  for (const slab::testing::DesignedControl& c : slab::testing::kDesignedControls) {
    SCOPED_TRACE(c.name);
    auto* w = f.findChild<QWidget*>(QString::fromLatin1(c.name));
    // A missing control or parent ends the test here because the checks below dereference both.
    // Those checks use EXPECT, so one run reports every misplaced control up to that point.
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->parentWidget(), nullptr);
    // An empty parent name in the table stands for the window itself, Form203. The name is tested
    // by its first character, so it must not be a null pointer.
    EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(*c.parent ? c.parent : "Form203"));
    // geometry() counts from the parent's corner, so the table's left and top are relative to the
    // panel or group box a control sits in.
    EXPECT_EQ(w->geometry(), QRect(c.left, c.top, c.width, c.height));
    EXPECT_EQ(TextOf(w), QString::fromUtf8(c.text));
    EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
    // pixelSize() is -1 for a font set in points, so this also requires the size to be given in
    // pixels.
    EXPECT_EQ(w->font().pixelSize(), 11);
  }
}

// Whatever the locale's language, Chinese text takes the Simplified Chinese
// forms of a font that has several (Noto Sans CJK), not the Japanese ones
// the C locale used to give.
TEST_F(WindowTest, ChineseTextTakesSimplifiedChineseForms) {
  if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"))) {
    GTEST_SKIP() << "fonts-noto-cjk is not installed";
  }
  ExpectErrorBoxes(2);
  auto& f = Start();
  QTextLayout layout(QStringLiteral("压型钢板组合楼板计算"), f.font());
  // glyphRuns() has nothing to return until a line has been laid out between beginLayout and
  // endLayout.
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  ASSERT_FALSE(runs.isEmpty());
  // The window's font names only the family asked for. The raw font of a run names the one that
  // supplied its glyphs, and a text drawn from several fonts gives several runs, so each is
  // checked.
  for (const QGlyphRun& run : runs) EXPECT_EQ(run.rawFont().familyName(), QStringLiteral("Noto Sans CJK SC"));
}

TEST_F(WindowTest, WindowHasFixedClientAreaAndOnlyACloseButton) {
  ExpectErrorBoxes(2);
  auto& f = Start();
  EXPECT_EQ(f.windowTitle(), slab::ui::WindowCaption());
  EXPECT_EQ(f.size(), QSize(1041, 569));
  EXPECT_EQ(f.minimumSize(), QSize(1041, 569));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(f.maximumSize(), QSize(1041, 569));
  // pos() counts from the corner of the window's frame, while size() leaves the frame out.
  EXPECT_EQ(f.pos(), QPoint(165, 113));
  const Qt::WindowFlags flags = f.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  // The picture test below takes the button colour as the empty background, which holds only while
  // the two colours agree.
  EXPECT_EQ(f.palette().color(QPalette::Window), f.palette().color(QPalette::Button));
}

TEST_F(WindowTest, ControlsBehaveAsSetAtDesignTime) {
  ExpectErrorBoxes(2);
  auto& f = Start();
  const auto* memo = ReportArea(f);
  EXPECT_FALSE(memo->isReadOnly());
  // By default a QPlainTextEdit takes Tab as text; the tab walk below could then not leave Memo1.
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
  // The input labels read as right-aligned against their boxes, as the
  // Win32 window draws them: each text ends at its rectangle's right edge.
  for (const slab::form::InputBoxLayout& box : slab::form::kInputBoxes) {
    const auto* label = Control<QLabel>(f, slab::form::InputLabelName(box.input).c_str());
    EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignVCenter) << label->objectName().toStdString();
  }
}

TEST_F(WindowTest, TabWalksTheControlsInTheirOrderAndComesBack) {
  ExpectErrorBoxes(2);
  auto& f = Start();
  // Only the active window has a focus widget; without this step focusWidget() could be null and
  // the key would have no target.
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  // Memo1 is also the last name in the list, so the 18 presses make one full circle.
  ReportArea(f)->setFocus();
  const char* order[] = {"Button1", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit14",
                         "Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "ComboBox1", "Button2", "Memo1"};
  for (const char* name : order) {
    // Each key goes to whatever has the focus now, so one wrong stop shifts the ones after it as
    // well.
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
  // Button1 comes just before Edit1 in the tab order, so a single Tab enters the box. Focus set
  // directly, without the Tab reason, would not select the text.
  calculate->setFocus();
  QTest::keyClick(calculate, Qt::Key_Tab);
  EXPECT_EQ(Control<QLineEdit>(f, "Edit1")->selectedText(), QStringLiteral("56"));
}

TEST_F(WindowTest, BothPicturesAreDecodedAndDrawn) {
  ExpectErrorBoxes(2);
  auto& f = Start();
  const QImage shot = f.grab().toImage();
  const QColor face = f.palette().color(QPalette::Button);
  // Counts the pixels that differ from the panel's face. QRect's right() and bottom() are the last
  // column and row inside the area, hence the <= in both loops.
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
  // An undrawn picture would leave plain face and a count near 0. More than half must differ: over
  // 39040 of 78080 pixels here, over 4209 of 8418 for the banner.
  EXPECT_GT(non_face_pixels(section), 488 * 160 / 2);
  EXPECT_GT(non_face_pixels(banner), 183 * 46 / 2);
  // Right of the section picture the panel's face shows.
  const QRect beside(Control<QFrame>(f, "Panel1")->mapTo(&f, QPoint(495, 40)), QSize(20, 100));
  // The strip covers columns 495 to 514 of the panel, beyond the picture's last column, 487, so a
  // picture stretched to the panel's width would show up here.
  EXPECT_EQ(non_face_pixels(beside), 0);
}

}  // namespace
