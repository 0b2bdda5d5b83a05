// What the user sees the window do: start-up with and without a catalogue,
// Calculate, Load, picking a model, the banner, the regional symbol.
#include <locale.h>

#include <QDesktopServices>
#include <QLocale>
#include <QTest>
#include <QUrl>

#include "slab_calc/calculate_slab.h"
#include "slab_calc/report.h"
#include "ui/application_texts.h"
#include "url_recorder.h"
#include "window_fixture.h"

namespace {

const std::vector<QString> kDesignTimeBoxes = {"56",  "15",  "58",  "75",  "80",   "1.2",  "2.4",
                                               "0",   "1.5", "1.5", "2.5", "215",  "11.9", "28000"};

// The report the core writes for the texts the window's boxes hold.
QString CoreReport(const slab::ui::SlabWindow& f) {
  slab::calc::BoxTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i] = InputBox(f, static_cast<slab::calc::Input>(i))->text().toStdString();
  }
  slab::calc::StringListReport report;
  slab::calc::CalculateSlab(texts, report, slab::calc::DecimalSeparator("."));
  std::string text = report.Text();
  text.pop_back();  // the text box holds no break after its last row
  return QString::fromStdString(text);
}

TEST_F(WindowTest, StartWithoutCatalogueShowsTwoBoxesAndDesignTimeTexts) {
  ExpectErrorBoxes(2);
  auto& f = Start();
  const QString expected = QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(CataloguePath());
  ASSERT_EQ(boxes_.size(), 2u);
  for (const Box& box : boxes_) {
    EXPECT_EQ(box.caption, slab::ui::ApplicationTitle());
    EXPECT_EQ(box.text, expected);
  }
  EXPECT_EQ(BoxTexts(), kDesignTimeBoxes);
  EXPECT_EQ(ModelList(f)->count(), 0);
  EXPECT_EQ(ModelList(f)->currentIndex(), -1);
  EXPECT_TRUE(ReportArea(f)->toPlainText().isEmpty());
}

TEST_F(WindowTest, StartWithCatalogueAppliesFirstListedModel) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& f = Start();
  EXPECT_TRUE(boxes_.empty());
  ASSERT_EQ(ModelList(f)->count(), 2);
  EXPECT_EQ(ModelList(f)->itemText(0), QStringLiteral("YX75-200-600"));
  EXPECT_EQ(ModelList(f)->itemText(1), QStringLiteral("YX51-250-750"));
  EXPECT_EQ(ModelList(f)->currentIndex(), 0);
  const std::vector<QString> expected = {"56", "15", "58", "75", "80", "1.2", "2.4",
                                         "151.84", "1.5", "1.5", "2.5", "215", "11.9", "28000"};
  EXPECT_EQ(BoxTexts(), expected);
  EXPECT_TRUE(ReportArea(f)->toPlainText().isEmpty());
  EXPECT_EQ(f.focusWidget(), ReportArea(f));
}

TEST_F(WindowTest, CalculateWritesTheCoreReport) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& f = Start();
  CalculateButton(f)->click();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(ReportArea(f)->toPlainText(), CoreReport(f));
  EXPECT_TRUE(
      ReportArea(f)->toPlainText().endsWith(QStringLiteral("v<[v], 使用阶段挠度满足规范要求")));
}

TEST_F(WindowTest, LetterInABoxShowsOneBoxAndKeepsTheReport) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& f = Start();
  CalculateButton(f)->click();
  const QString before = ReportArea(f)->toPlainText();
  Control<QLineEdit>(f, "Edit5")->setText(QStringLiteral("8o"));
  ExpectErrorBoxes(1);
  CalculateButton(f)->click();
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, QStringLiteral("'8o' is not a valid floating point value."));
  EXPECT_EQ(ReportArea(f)->toPlainText(), before);
}

TEST_F(WindowTest, FaultInTheUseStageKeepsTheLinesWritten) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& f = Start();
  Control<QLineEdit>(f, "Edit6")->setText(QStringLiteral("0"));  // no steel: the cracked section has no depth
  ExpectErrorBoxes(1);
  CalculateButton(f)->click();
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, QStringLiteral("Floating point division by zero."));
  const QStringList rows = ReportArea(f)->toPlainText().split(QLatin1Char('\n'));
  EXPECT_EQ(rows.first(), QStringLiteral("压型钢板组合楼板计算"));
  EXPECT_EQ(rows.last(), QString());
  EXPECT_FALSE(ReportArea(f)->toPlainText().contains(QStringLiteral("使用阶段计算")));
}

TEST_F(WindowTest, LoadAfterCalculationEmptiesReportAndReappliesFirstModel) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& f = Start();
  ModelList(f)->setCurrentIndex(1);
  emit ModelList(f)->activated(1);
  Control<QLineEdit>(f, "Edit1")->setText(QStringLiteral("70"));
  CalculateButton(f)->click();
  ASSERT_FALSE(ReportArea(f)->toPlainText().isEmpty());
  LoadButton(f)->click();
  EXPECT_TRUE(ReportArea(f)->toPlainText().isEmpty());
  EXPECT_EQ(ModelList(f)->currentIndex(), 0);
  EXPECT_EQ(Control<QLineEdit>(f, "Edit1")->text(), QStringLiteral("56"));
  EXPECT_EQ(Control<QLineEdit>(f, "Edit14")->text(), QStringLiteral("151.84"));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(WindowTest, PickingAModelWritesItsSixNumbersOnly) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& f = Start();
  Control<QLineEdit>(f, "Edit7")->setText(QStringLiteral("3.3"));
  ReportArea(f)->setPlainText(QStringLiteral("typed by the user"));
  ModelList(f)->setCurrentIndex(1);
  emit ModelList(f)->activated(1);
  const std::vector<QString> expected = {"40.5", "27", "135", "51", "80", "0.8", "3.3",
                                         "39.45", "1.5", "1.5", "2.5", "215", "11.9", "28000"};
  EXPECT_EQ(BoxTexts(), expected);
  EXPECT_EQ(ReportArea(f)->toPlainText(), QStringLiteral("typed by the user"));
}

TEST_F(WindowTest, BannerClickOpensTheMakersPageAndChangesNothing) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& f = Start();
  UrlRecorder opener;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &opener, "Open");
  CalculateButton(f)->click();
  const std::vector<QString> before = BoxTexts();
  const QString report_before = ReportArea(f)->toPlainText();
  const int selected_before = ModelList(f)->currentIndex();

  QTest::mouseClick(Control<QLabel>(f, "Image2"), Qt::LeftButton, {}, QPoint(90, 20));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

  ASSERT_EQ(opener.urls.size(), 1);
  EXPECT_EQ(opener.urls[0], QUrl(slab::ui::MakerWebAddress()));
  EXPECT_EQ(BoxTexts(), before);
  EXPECT_EQ(ReportArea(f)->toPlainText(), report_before);
  EXPECT_EQ(ModelList(f)->currentIndex(), selected_before);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(WindowTest, SectionPictureIgnoresClicks) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& f = Start();
  UrlRecorder opener;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &opener, "Open");
  const std::vector<QString> before = BoxTexts();
  QTest::mouseClick(Control<QLabel>(f, "Image1"), Qt::LeftButton, {}, QPoint(100, 50));
  QTest::mouseClick(Control<QLabel>(f, "Label1"), Qt::LeftButton);
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  EXPECT_TRUE(opener.urls.isEmpty());
  EXPECT_EQ(BoxTexts(), before);
  EXPECT_TRUE(ReportArea(f)->toPlainText().isEmpty());
}

// The symbol slabcalc takes: the environment's numeric locale, never Qt's
// idea of the user's language. Each case sets the environment, tells the
// window the regional settings changed, then types and calculates with the
// symbol it expects.
bool Installed(const char* locale_name) {
  const locale_t found = newlocale(LC_NUMERIC_MASK, locale_name, static_cast<locale_t>(nullptr));
  if (found == static_cast<locale_t>(nullptr)) return false;
  freelocale(found);
  return true;
}

struct LocaleCase {
  const char* name;
  const char* lc_all;
  QLocale qt_locale;
  QString symbol;
};

TEST_F(WindowTest, RegionalSymbolFollowsTheEnvironmentLikeSlabcalc) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& f = Start();
  const QByteArray saved_lc_all = qgetenv("LC_ALL");
  const bool had_lc_all = qEnvironmentVariableIsSet("LC_ALL");
  const QLocale original;
  const LocaleCase cases[] = {
      {"CommaLocale", "de_DE.UTF-8", QLocale::c(), QStringLiteral(",")},
      {"QtLocaleIgnored", "C", QLocale(QLocale::German, QLocale::Germany), QStringLiteral(".")},
  };
  for (const LocaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (!Installed(c.lc_all)) {
      ADD_FAILURE() << c.lc_all << " is not installed (scripts/setup.sh installs it)";
      continue;
    }
    qputenv("LC_ALL", c.lc_all);
    QLocale::setDefault(c.qt_locale);
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&f, &change);
    const auto typed = [&](const char* text) { return QString::fromLatin1(text).replace('.', c.symbol); };
    Control<QLineEdit>(f, "Edit6")->setText(typed("1.2"));
    Control<QLineEdit>(f, "Edit7")->setText(typed("2.4"));
    Control<QLineEdit>(f, "Edit9")->setText(typed("1.5"));
    Control<QLineEdit>(f, "Edit8")->setText(typed("1.5"));
    Control<QLineEdit>(f, "Edit10")->setText(typed("2.5"));
    Control<QLineEdit>(f, "Edit12")->setText(typed("11.9"));
    Control<QLineEdit>(f, "Edit14")->setText(typed("151.84"));
    CalculateButton(f)->click();
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(
        ReportArea(f)->toPlainText().contains(QStringLiteral("楼板跨度 L=2") + c.symbol + QStringLiteral("400 (m)")));
  }
  if (had_lc_all) {
    qputenv("LC_ALL", saved_lc_all);
  } else {
    qunsetenv("LC_ALL");
  }
  QLocale::setDefault(original);
  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(&f, &change);
}

}  // namespace
