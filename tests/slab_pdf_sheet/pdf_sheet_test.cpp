// The PDF sheet read back with poppler's tools: its text is selectable and
// holds the sheet, every font is embedded as a subset, and the same sheet
// gives the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "../slab_sheet/sheet_files.h"
#include "pdf_text.h"
#include "slab_pdf_sheet/pdf_sheet.h"
#include "slab_sheet/sheet_texts.h"

namespace {

using namespace slab::testing;
using slab::calc::Input;
using slab::testing::With;
using slab::testing::WorkedExampleTexts;

class PdfSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sheet = slab::sheet::MakeSheet(Request(With(WorkedExampleTexts(), {{Input::L, "6"}}), ".", "YX75-200-600"));
    file = TempPath("sheet.pdf");
    WriteFile(file, slab::sheet::WritePdf(sheet));
    plain = PdfText(file);
    ASSERT_FALSE(plain.empty());
  }
  slab::sheet::Sheet sheet;
  std::string file;
  std::string plain;
};

TEST_F(PdfSheetTest, TextIsSelectableAndHoldsTheSheet) {
  for (const char* expected : {"压型钢板组合楼板计算书", "压型钢板型号YX75-200-600", "日期2026-01-02", "一、计算依据",
                               "二、输入数据", "每米压板惯性矩", "四、验算结果汇总", "使用阶段混凝土顶面应力", "不满足",
                               "六、计算过程"}) {
    EXPECT_NE(plain.find(WithoutBlanks(expected)), std::string::npos) << expected;
  }
  EXPECT_NE(plain.find(WithoutBlanks(sheet.overall.text)), std::string::npos);
  for (const std::string& line : sheet.report) {
    EXPECT_NE(plain.find(WithoutBlanks(line)), std::string::npos) << line;
  }
}

TEST_F(PdfSheetTest, EveryPageHasItsFooter) {
  const int pages = PageCount(file);
  ASSERT_GE(pages, 2);
  for (int page = 1; page <= pages; ++page) {
    const Command text = RunCommand("pdftotext -enc UTF-8 -f " + std::to_string(page) + " -l " + std::to_string(page) +
                             " '" + file + "' -");
    EXPECT_NE(WithoutBlanks(text.out).find(WithoutBlanks(sheet.Footer(page, pages))), std::string::npos)
        << "page " << page;
  }
}

TEST_F(PdfSheetTest, PageCountIsStable) {
  // The worked example's sheet fills four pages: title block, basis and
  // inputs; sketch and summary, kept whole with its conclusion; chart; report.
  // A failing span writes the same lines, so the same count.
  EXPECT_EQ(PageCount(file), 4);
  const std::string other = TempPath("other.pdf");
  WriteFile(other, slab::sheet::WritePdf(slab::sheet::MakeSheet(Request(WorkedExampleTexts()))));
  EXPECT_EQ(PageCount(other), 4);
}

TEST_F(PdfSheetTest, FontsAreEmbeddedSubsetsAndDrawingsAreVectors) {
  const Command fonts = RunCommand("pdffonts '" + file + "'");
  ASSERT_EQ(fonts.status, 0);
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> l;
    std::istringstream in(fonts.out);
    for (std::string s; std::getline(in, s);) l.push_back(s);
    return l;
  }();
  ASSERT_GT(lines.size(), 2u) << fonts.out;
  bool mono = false;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    // name type encoding emb sub uni object ID
    EXPECT_TRUE(std::regex_search(lines[i], std::regex("\\s+yes\\s+yes\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$")))
        << lines[i];
    EXPECT_TRUE(std::regex_search(lines[i], std::regex("^[A-Z]{6}\\+"))) << "not a subset: " << lines[i];
    mono = mono || lines[i].find("Mono") != std::string::npos;
  }
  EXPECT_TRUE(mono) << "the report is not in the monospaced face\n" << fonts.out;
  const Command images = RunCommand("pdfimages -list '" + file + "'");
  EXPECT_EQ(std::count(images.out.begin(), images.out.end(), '\n'), 2) << "bitmaps in the sheet:\n" << images.out;
}

struct KeptCase {
  const char* name;
  const char* L;
  const char* model;
};

// A model's name adds a line to the first page, which pushed the conclusion
// of every catalogue model onto the next page, away from its table.
const KeptCase kKeptCases[] = {
    {"CatalogueModel", "2.4", "YX75-200-600-0.8"},
    {"FailingWithModel", "4.5", "YX75-200-600-1.0"},
    {"NoModel", "2.4", ""},
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class PdfSummaryPageTest : public ::testing::TestWithParam<KeptCase> {};

TEST_P(PdfSummaryPageTest, SummaryTableAndConclusionShareAPage) {
  const KeptCase& c = GetParam();
  const slab::sheet::Sheet s =
      slab::sheet::MakeSheet(Request(With(WorkedExampleTexts(), {{Input::L, c.L}}), ".", c.model));
  const std::string file = TempPath("sheet.pdf");
  WriteFile(file, slab::sheet::WritePdf(s));
  int found = 0;
  for (int page = 1; page <= PageCount(file); ++page) {
    const std::string text = PageText(file, page);
    if (text.find(WithoutBlanks(slab::sheet::kSummaryHeading)) == std::string::npos) continue;
    ++found;
    for (const slab::sheet::SummaryRow& r : s.summary) EXPECT_NE(text.find(r.name), std::string::npos) << r.name;
    EXPECT_NE(text.find(WithoutBlanks(s.overall.text)), std::string::npos) << "page " << page;
  }
  EXPECT_EQ(found, 1);
}

INSTANTIATE_TEST_SUITE_P(Sheets, PdfSummaryPageTest, ::testing::ValuesIn(kKeptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PdfSheetBytesTest, SameSheetSameBytes) {
  const slab::sheet::Sheet s = slab::sheet::MakeSheet(Request(WorkedExampleTexts()));
  const std::string first = slab::sheet::WritePdf(s);
  EXPECT_EQ(first.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(first, slab::sheet::WritePdf(s));
  // The sheet's date, not the time of the run.
  EXPECT_NE(first.find("/CreationDate (20260102000000Z)"), std::string::npos);
}

}  // namespace
