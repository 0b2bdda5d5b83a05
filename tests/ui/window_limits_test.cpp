// Limits the toolkit sets by default and the window lifts or keeps: the
// length of a box's text, the rows the open model list shows.
#include <QAbstractItemView>
#include <QScrollBar>
#include <QTest>

#include "window_fixture.h"

namespace {

TEST_F(WindowTest, BoxesKeepTextsOfAnyLength) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& f = Start();
  CalculateButton(f)->click();
  const QString report = ReportArea(f)->toPlainText();
  // Zeros in front change nothing, so the report stays the same.
  const QString long_hc = QString(40000, QLatin1Char('0')) + QStringLiteral("80");
  Control<QLineEdit>(f, "Edit5")->setText(long_hc);
  EXPECT_EQ(Control<QLineEdit>(f, "Edit5")->text().size(), long_hc.size());
  CalculateButton(f)->click();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(ReportArea(f)->toPlainText().toStdString(), report.toStdString());
}

TEST_F(WindowTest, OpenModelListShowsEightRowsAndScrolls) {
  std::string catalogue = "0,head,1,2,3,4,5,6\n";
  for (int i = 1; i <= 15; ++i) catalogue += std::to_string(i) + ",M" + std::to_string(i) + ",1,2,3,4,5,6\n";
  WriteCatalogue(catalogue);
  auto& f = Start();
  ASSERT_EQ(ModelList(f)->count(), 15);
  ModelList(f)->showPopup();
  QAbstractItemView* list = ModelList(f)->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  int whole_rows = 0;
  for (int row = 0; row < ModelList(f)->count(); ++row) {
    if (list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)))) ++whole_rows;
  }
  EXPECT_EQ(whole_rows, 8);
  EXPECT_TRUE(list->verticalScrollBar()->isVisible());
  ModelList(f)->hidePopup();
}

}  // namespace
