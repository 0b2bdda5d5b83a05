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

// Names as a script or a catalogue may give them: bytes in another encoding,
// controls, noncharacters and a right-to-left override. The page stays
// well-formed, shows U+FFFD for what it cannot show, and the override ends
// with its name.
TEST(HtmlSheetHostileTextTest, StaysWellFormedAndIsolatesNames) {
  auto request = Request(WorkedExampleTexts(), ".", "\xD6\xD0\xCE\xC4YX\xEF\xBF\xBF");
  request.title.project = std::string("a\x01\x1B" "b\0c\xEF\xBF\xBE\xEF\xB7\x90", 12);
  request.title.slab = "\u202E3F B-12";
  request.title.checked_by = "\xED\xA0\x80\xC0\xAF";
  const std::string file = TempPath("hostile.html");
  WriteFile(file, slab::sheet::WriteHtml(slab::sheet::MakeSheet(request)));
  const Command c = RunCommand("xmllint --noout '" + file + "' 2>&1");
  EXPECT_EQ(c.status, 0) << c.out;
  const std::string bad = "\uFFFD";
  const auto value = [&file](const char* label) {
    return XPath(file, "string(" + Any("th") + "[.='" + label + "']/following-sibling::*[1])");
  };
  EXPECT_EQ(value("压型钢板型号"), bad + bad + bad + bad + "YX" + bad);
  EXPECT_EQ(value("工程名称"), "a" + bad + bad + "b" + bad + "c" + bad + bad);
  EXPECT_EQ(value("校对"), bad + bad + bad + bad + bad);
  EXPECT_EQ(XPath(file, "string(" + Any("th") + "[.='楼板编号/部位']/following-sibling::*[1]" + Any("bdi") + ")"),
            "\u202E3F B-12");
  EXPECT_EQ(XPath(file, "count(" + Any("bdi") + ")"), "1");
  // The footer is one line of text, in the page and in the print style:
  // the override is isolated by characters there.
  EXPECT_NE(XPath(file, "string(" + Any("footer") + ")").find("：\u2068\u202E3F B-12\u2069"), std::string::npos);
  EXPECT_NE(XPath(file, "string(" + Any("style") + ")").find("：\u2068\u202E3F B-12\u2069"), std::string::npos);
}

TEST(HtmlSheetBytesTest, SameSheetSameBytes) {
  const auto request = Request(WorkedExampleTexts());
  EXPECT_EQ(slab::sheet::WriteHtml(slab::sheet::MakeSheet(request)),
            slab::sheet::WriteHtml(slab::sheet::MakeSheet(request)));
}

}  // namespace
