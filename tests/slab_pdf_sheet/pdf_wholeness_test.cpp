// A PDF sheet is whole or there is none: whatever the names hold, every
// page is drawn; what Cairo could not draw is an error; without a font for
// its Chinese text nothing is drawn; and a name too long for a page is
// shortened where it stands, quickly.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include "../slab_sheet/sheet_files.h"
#include "pdf_text.h"
#include "slab_calc/slab_error.h"
#include "slab_pdf_sheet/pdf_sheet.h"
#include "slab_pdf_sheet/sheet_font.h"
#include "slab_sheet/shown_text.h"

namespace slab::sheet {
namespace {

using slab::testing::PageCount;
using slab::testing::PageText;
using slab::testing::Request;
using slab::testing::TempPath;
using slab::testing::WithoutBlanks;
using slab::testing::WorkedExampleTexts;
using slab::testing::WriteFile;

// The worked example fills four pages, whatever its names.
constexpr int kPages = 4;

std::string AllText(const std::string& file) {
  std::string text;
  for (int page = 1; page <= PageCount(file); ++page) text += PageText(file, page);
  return text;
}

struct NameCase {
  const char* name;
  std::string model;
  std::string project;
  const char* shown;  // on the first page, without blanks
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class PdfHostileNameTest : public ::testing::TestWithParam<NameCase> {};

// Pango drew nothing after a text that was no UTF-8 or held a
// noncharacter, and the sheet ended with its title page.
TEST_P(PdfHostileNameTest, EveryPageIsDrawn) {
  const NameCase& c = GetParam();
  SheetRequest request = Request(WorkedExampleTexts(), ".", c.model);
  request.title.project = c.project;
  const std::string file = TempPath("sheet.pdf");
  const Sheet s = MakeSheet(request);
  WriteFile(file, WritePdf(s));
  EXPECT_EQ(PageCount(file), kPages);
  EXPECT_NE(PageText(file, 1).find(c.shown), std::string::npos) << PageText(file, 1);
  EXPECT_NE(AllText(file).find(WithoutBlanks(s.report.back())), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PdfHostileNameTest,
    ::testing::Values(NameCase{"Gb18030Model", "\xD6\xD0\xCE\xC4YX", "", "\uFFFD\uFFFD\uFFFD\uFFFDYX"},
                      NameCase{"NoncharacterFFFF", "N\xEF\xBF\xBFX", "", "N\uFFFDX"},
                      NameCase{"NoncharacterFDD0", "M\xEF\xB7\x90X", "", "M\uFFFDX"},
                      NameCase{"SurrogateInTheProject", "", "P\xED\xA0\x80Q", "P\uFFFD\uFFFD\uFFFDQ"},
                      NameCase{"ControlInTheProject", "", "P\x1BQ", "P\uFFFDQ"}),
    [](const auto& info) { return std::string(info.param.name); });

// A sheet that did not go through MakeSheet can still hold what Cairo will
// not draw; that is an error, not a sheet of one page.
TEST(PdfDrawingFailureTest, WhatCairoCannotDrawIsAnError) {
  Sheet s = MakeSheet(Request(WorkedExampleTexts()));
  s.model = "N\xEF\xBF\xBFX";
  try {
    WritePdf(s);
    FAIL() << "a sheet was written";
  } catch (const slab::calc::SlabError& e) {
    EXPECT_EQ(e.message().rfind("The PDF sheet could not be drawn: ", 0), 0u) << e.message();
  }
}

TEST(SheetFontTest, AFontMustShowTheSheetsChineseText) {
  EXPECT_TRUE(HasSheetFont());  // the build machine has one: the other PDF tests read Chinese text back
  // A configuration that knows no fonts.
  FcConfig* empty = FcConfigCreate();
  EXPECT_FALSE(HasSheetFont(empty));
  FcConfigDestroy(empty);
}

// Laid out whole, a 100,000-character name ran over the footer and down
// past the page for 40 seconds, and a box of 3,000 characters (a number
// still) ran over the footer.
TEST(PdfLongTextTest, ALongNameIsShortenedVisiblyOnItsPage) {
  SheetRequest request = Request(WorkedExampleTexts(), ".", std::string(100000, 'Y'));
  for (int i = 0; i < 3000; ++i) request.title.project += "名";
  request.texts[slab::calc::Index(slab::calc::Input::LIVE)] = "2.5" + std::string(2997, '0');
  const std::string file = TempPath("sheet.pdf");
  WriteFile(file, WritePdf(MakeSheet(request)));
  EXPECT_EQ(PageCount(file), kPages);
  const std::string first = PageText(file, 1);
  EXPECT_NE(first.find(std::string(kShownCharacters, 'Y') + "…（共100000字）"), std::string::npos) << first;
  EXPECT_NE(first.find("名…（共3000字）"), std::string::npos);
  const std::string all = AllText(file);
  EXPECT_NE(all.find("2.5" + std::string(kShownCharacters - 3, '0') + "…（共3000字）"), std::string::npos);
  EXPECT_NE(all.find("第4页共4页"), std::string::npos);
}

// The footer is one line: a right-to-left override in the project name once
// turned the slab's label after it around.
TEST(PdfBidiTest, AnOverrideInANameEndsWithTheName) {
  SheetRequest request = Request(WorkedExampleTexts());
  request.title.project = "\u202Eabc";
  request.title.slab = "3F";
  const std::string file = TempPath("sheet.pdf");
  WriteFile(file, WritePdf(MakeSheet(request)));
  for (int page = 1; page <= PageCount(file); ++page) {
    EXPECT_NE(PageText(file, page).find("楼板编号/部位：3F"), std::string::npos) << PageText(file, page);
  }
}

}  // namespace
}  // namespace slab::sheet
