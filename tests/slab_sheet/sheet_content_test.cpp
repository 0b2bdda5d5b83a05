// The HTML sheet read back by libxml2's parser for the table of sheets: the
// title block cell by cell, the basis with its factors and grades, and the
// summary with the section type, as a reviewer reads them.
#include <gtest/gtest.h>

#include <algorithm>

#include "sheet_cases.h"
#include "sheet_files.h"
#include "slab_sheet/html_sheet.h"
#include "slab_sheet/title_rows.h"

namespace {

using namespace slab::testing;

// The shell sees the expression in double quotes and the path in single ones, so an expression
// quotes its own strings with ' and a path must hold none. Error output is merged in, to show why
// a query failed.
std::string XPath(const std::string& file, const std::string& expression) {
  const Command c = RunCommand("xmllint --xpath \"" + expression + "\" '" + file + "' 2>&1");
  EXPECT_EQ(c.status, 0) << c.out;
  return c.out.empty() ? c.out : c.out.substr(0, c.out.size() - 1);
}

// An unprefixed name in XPath 1.0 misses elements in a namespace, as XHTML's are, so the match is
// on the local name. The leading // lets calls be chained: Any("table") + Any("tr") finds rows at
// whatever depth in the table.
std::string Any(const std::string& name) { return "//*[local-name()='" + name + "']"; }

// One text per cell of the title block, "|" between, rows on lines.
std::string TitleBlockCells(const std::string& file) {
  std::string cells;
  const std::string rows = XPath(file, "count(" + Any("table") + "[@class='title-block']" + Any("tr") + ")");
  for (int r = 1; r <= std::stoi(rows); ++r) {
    // The parentheses make [r] count over the whole list of rows; without them it would count anew
    // within each parent, such as thead and tbody.
    const std::string row = "(" + Any("table") + "[@class='title-block']" + Any("tr") + ")[" + std::to_string(r) + "]";
    const int n = std::stoi(XPath(file, "count(" + row + "/*)"));
    for (int c = 1; c <= n; ++c) cells += (c > 1 ? "|" : "") + XPath(file, "string(" + row + "/*[" + std::to_string(c) + "])");
    cells += "\n";
  }
  return cells;
}

class SheetContentTest : public ::testing::TestWithParam<SheetContentCase> {
 protected:
  // The model is kept beside the file so that tests can compare what was written with what was
  // computed. The text is the body's with the markup gone, so neighbouring cells may run together
  // without a separator.
  void SetUp() override {
    sheet = slab::sheet::MakeSheet(ContentRequest(GetParam()));
    file = TempPath("sheet.html");
    WriteFile(file, slab::sheet::WriteHtml(sheet));
    text = XPath(file, "string(" + Any("body") + ")");
  }
  slab::sheet::Sheet sheet;
  std::string file;
  std::string text;
};

TEST_P(SheetContentTest, ShowsWhatTheCaseNamesAndNothingItRulesOut) {
  // xmllint is silent on a well-formed file, so its output must be empty; a warning fails the test
  // too.
  EXPECT_EQ(RunCommand("xmllint --noout '" + file + "' 2>&1").out, "");
  for (const std::string& shown : GetParam().shown) EXPECT_NE(text.find(shown), std::string::npos) << shown;
  for (const std::string& absent : GetParam().absent) EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST_P(SheetContentTest, TitleBlockHoldsEachFieldBesideItsLabel) {
  const slab::design::TitleBlock& t = GetParam().title;
  auto value = [](const std::string& v) { return v.empty() ? std::string(slab::sheet::kSignLine) : v; };
  const std::string model = GetParam().model.empty() ? "用户自定义截面" : GetParam().model;
  const std::string factors = GetParam().factors == slab::calc::LoadFactors::kGb50009 ? "1.2/1.4（GB 50009-2012）"
                                                                                    : "1.3/1.5（GB 55001-2021）";
  // The 计算 date is the sheet's; 校对 and 审核 sign and date by hand.
  const std::string expected = "工程名称|" + value(t.project) + "\n工程编号|" + value(t.project_number) +
                               "|楼板编号/部位|" + value(t.slab) + "\n压型钢板型号|" + model + "|γG/γQ|" + factors +
                               "\n计算|" + value(t.calculated_by) + "|日期|2026-01-02\n校对|" + value(t.checked_by) +
                               "|日期|" + slab::sheet::kSignLine + "\n审核|" + value(t.approved_by) + "|日期|" +
                               slab::sheet::kSignLine + "\n";
  EXPECT_EQ(TitleBlockCells(file), expected);
  EXPECT_EQ(XPath(file, "string(" + Any("footer") + "/*[1])"), slab::sheet::FooterTitle(sheet));
  // The first row has two cells where the others have four, so the project's value spans three
  // columns; no other td in the sheet may.
  EXPECT_EQ(XPath(file, "count(" + Any("td") + "[@colspan='3'])"), "1");
}

TEST_P(SheetContentTest, SummaryShowsTheSectionTypeAndTheConclusion) {
  const std::string summary = "(" + Any("section") + "[@class='summary'])";
  EXPECT_EQ(XPath(file, "string(" + summary + Any("p") + "[@class='section-type'])"), sheet.section_type);
  EXPECT_EQ(XPath(file, "string(" + summary + Any("p") + "[contains(@class,'overall')])"), sheet.overall.text);
  // Counting tells a missing paragraph from an empty one; string() gives empty text for both.
  EXPECT_EQ(XPath(file, "count(" + summary + Any("p") + "[@class='notice'])"), sheet.notice.empty() ? "0" : "1");
  EXPECT_EQ(XPath(file, "count(" + Any("ol") + "[@class='basis']/*)"), std::to_string(sheet.basis.size()));
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetContentTest, ::testing::ValuesIn(SheetContentCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The footer's texts go into a CSS string: nothing a project name holds may
// end it or the style element.
TEST(SheetContentTest, FooterRuleEscapesWhatWouldEndItsString) {
  SheetContentCase c = SheetContentCases().front();
  c.title.project = "A\"B\\C</style>&D";
  const std::string file = TempPath("escaped.html");
  WriteFile(file, slab::sheet::WriteHtml(slab::sheet::MakeSheet(ContentRequest(c))));
  EXPECT_EQ(RunCommand("xmllint --noout '" + file + "' 2>&1").out, "");
  const std::string style = XPath(file, "string(" + Any("style") + ")");
  // Each escape is a backslash, the character's hex code and a blank that ends it. The blank
  // matters where the name has a backslash before C: 5C followed directly by C would read as the
  // single code 5CC.
  EXPECT_NE(style.find("content: \"工程名称：A\\22 B\\5C C\\3C /style\\3E \\26 D　楼板编号/部位：3F B-12\";"), std::string::npos)
      << style;
  // The visible footer is markup, not a CSS string, and must parse back to the name as typed.
  EXPECT_EQ(XPath(file, "string(" + Any("footer") + "/*[1])"), "工程名称：A\"B\\C</style>&D　楼板编号/部位：3F B-12");
}

}  // namespace
