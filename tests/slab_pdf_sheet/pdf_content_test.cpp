// The PDF of each sheet in the table read back with pdftotext: the title
// block, the basis with its factors and grades, and the summary as text a
// reviewer can select, and the project and slab in every page's footer.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "../slab_sheet/sheet_cases.h"
#include "../slab_sheet/sheet_files.h"
#include "pdf_text.h"
#include "slab_pdf_sheet/pdf_sheet.h"
#include "slab_sheet/title_rows.h"

namespace {

using namespace slab::testing;

class PdfContentTest : public ::testing::TestWithParam<SheetContentCase> {
 protected:
  void SetUp() override {
    sheet = slab::sheet::MakeSheet(ContentRequest(GetParam()));
    file = TempPath("sheet.pdf");
    WriteFile(file, slab::sheet::WritePdf(sheet));
    text = PdfText(file);
    ASSERT_FALSE(text.empty());
  }
  slab::sheet::Sheet sheet;
  std::string file;
  std::string text;
};

TEST_P(PdfContentTest, ShowsWhatTheCaseNamesAndNothingItRulesOut) {
  for (const std::string& shown : GetParam().shown) {
    EXPECT_NE(text.find(WithoutBlanks(shown)), std::string::npos) << shown;
  }
  for (const std::string& absent : GetParam().absent) {
    EXPECT_EQ(text.find(WithoutBlanks(absent)), std::string::npos) << absent;
  }
  for (const std::string& item : sheet.basis) EXPECT_NE(text.find(WithoutBlanks(item)), std::string::npos) << item;
  EXPECT_NE(text.find(WithoutBlanks(sheet.section_type)), std::string::npos);
  EXPECT_NE(text.find(WithoutBlanks(sheet.overall.text)), std::string::npos);
}

// The title block stands on the first page, before the basis; the sign
// lines of the fields left empty and of the two dates written by hand with it.
TEST_P(PdfContentTest, FirstPageOpensWithTheTitleBlock) {
  const std::string first = PageText(file, 1);
  const std::size_t basis = first.find(WithoutBlanks("一、计算依据"));
  ASSERT_NE(basis, std::string::npos);
  for (const slab::sheet::TitleRow& row : slab::sheet::TitleRows(sheet)) {
    for (const slab::sheet::TitleCell& cell : row) {
      EXPECT_LT(first.find(WithoutBlanks(cell.label)), basis) << cell.label;
      EXPECT_LT(first.find(WithoutBlanks(cell.value)), basis) << cell.value;
    }
  }
  const std::string block = first.substr(0, basis);
  std::size_t lines = 0;
  for (std::size_t at = block.find(slab::sheet::kSignLine); at != std::string::npos;
       at = block.find(slab::sheet::kSignLine, at + 1)) {
    ++lines;
    at += std::string(slab::sheet::kSignLine).size() - 1;
  }
  const slab::design::TitleBlock& t = GetParam().title;
  std::size_t empty = 2;
  for (const auto& f : slab::design::kTitleFields) empty += (t.*f.member).empty() ? 1 : 0;
  EXPECT_EQ(lines, empty);
}

TEST_P(PdfContentTest, EveryFooterNamesTheProjectAndTheSlab) {
  const std::regex pages_line("Pages:\\s+(\\d+)");
  std::smatch m;
  const std::string info = RunCommand("pdfinfo '" + file + "'").out;
  ASSERT_TRUE(std::regex_search(info, m, pages_line));
  const int pages = std::stoi(m[1]);
  for (int page = 1; page <= pages; ++page) {
    EXPECT_NE(PageText(file, page).find(WithoutBlanks(slab::sheet::FooterTitle(sheet))), std::string::npos)
        << "page " << page;
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, PdfContentTest, ::testing::ValuesIn(SheetContentCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
