// The HTML sheet is read back by libxml2's parser (xmllint): it must be
// well-formed, and what the parser finds must be the sheet's content.
#include <gtest/gtest.h>

#include "slab_sheet/html_sheet.h"
#include "sheet_files.h"

namespace {

using namespace slab::testing;
using slab::calc::Input;
using slab::testing::With;
using slab::testing::WorkedExampleTexts;

std::string XPath(const std::string& file, const std::string& expression) {
  const Command c = RunCommand("xmllint --xpath \"" + expression + "\" '" + file + "' 2>&1");
  EXPECT_EQ(c.status, 0) << c.out;
  // xmllint ends what it prints with a line break of its own.
  return c.out.empty() ? c.out : c.out.substr(0, c.out.size() - 1);
}

// Elements by local name, whatever their namespace.
std::string Any(const std::string& name) { return "//*[local-name()='" + name + "']"; }

class HtmlSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sheet = slab::sheet::MakeSheet(Request(With(WorkedExampleTexts(), {{Input::B1, " 56 "}, {Input::L, "6"}}), ".",
                                     "YX<75>&200"));
    file = TempPath("sheet.html");
    WriteFile(file, slab::sheet::WriteHtml(sheet));
  }
  slab::sheet::Sheet sheet;
  std::string file;
};

TEST_F(HtmlSheetTest, IsWellFormed) {
  const Command c = RunCommand("xmllint --noout '" + file + "' 2>&1");
  EXPECT_EQ(c.status, 0) << c.out;
  EXPECT_EQ(c.out, "");
}

TEST_F(HtmlSheetTest, ParsedContentIsTheSheets) {
  EXPECT_EQ(XPath(file, "string(" + Any("pre") + ")"), Joined(sheet.report));
  EXPECT_EQ(XPath(file, "string(" + Any("h1") + ")"), "压型钢板组合楼板计算书");
  EXPECT_EQ(XPath(file, "string(" + Any("table") + "[@class='title-block']" + Any("th") +
                           "[.='压型钢板型号']/following-sibling::*[1])"),
            "YX<75>&200");
  EXPECT_EQ(XPath(file, "count(" + Any("section") + "[@class='inputs']" + Any("tbody") + "/*)"), "14");
  EXPECT_EQ(XPath(file, "string(" + Any("td") + "[@class='typed'][1])"), " 56 ");
  EXPECT_EQ(XPath(file, "count(" + Any("section") + "[@class='summary']" + Any("tbody") + "/*)"), "7");
  EXPECT_EQ(XPath(file, "count(" + Any("svg") + ")"), "3");  // 计算简图, sketch, chart
  EXPECT_EQ(XPath(file, "count(" + Any("td") + "[@class='fail'])"), "6");
  EXPECT_EQ(XPath(file, "string(" + Any("p") + "[contains(@class,'overall')])"), sheet.overall.text);
}

TEST_F(HtmlSheetTest, PrintsOnA4WithTheFooterOnEveryPage) {
  const std::string style = XPath(file, "string(" + Any("style") + ")");
  EXPECT_NE(style.find("size: A4 portrait"), std::string::npos);
  EXPECT_NE(style.find("comb_slab 1.0.0, 第 \" counter(page) \" 页 共 \" counter(pages) \" 页"), std::string::npos);
}

TEST(HtmlSheetBytesTest, SameSheetSameBytes) {
  const auto request = Request(WorkedExampleTexts());
  EXPECT_EQ(slab::sheet::WriteHtml(slab::sheet::MakeSheet(request)),
            slab::sheet::WriteHtml(slab::sheet::MakeSheet(request)));
}

}  // namespace
