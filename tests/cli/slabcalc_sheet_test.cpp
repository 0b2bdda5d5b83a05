// slabcalc sheet end to end: where the sheet goes, its exit statuses, and
// that a failed write leaves no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"
#include "run_slabcalc.h"
#include "support/run_command.h"

namespace {

using slab::testing::FolderListing;
using slab::testing::RunSlabcalc;
using slab::testing::Slurp;

const std::vector<std::string> kFixedDate = {"LC_ALL=C", "SOURCE_DATE_EPOCH=1767312000"};  // 2026-01-02

TEST(SlabcalcSheetTest, HtmlGoesToStandardOutputWithoutAFile) {
  const auto o = RunSlabcalc({"sheet", "--format=html", "--Is=100"}, kFixedDate);
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(o.out.find("M=0.79 &lt; fWsc = 1.38 (kNm)"), std::string::npos);
  EXPECT_NE(o.out.find("<th>日期</th><td>2026-01-02</td>"), std::string::npos);
  EXPECT_EQ(o.err, "");
}

TEST(SlabcalcSheetTest, PdfGoesToAStandardOutputThatIsNoTerminal) {
  const auto o = RunSlabcalc({"sheet", "--format=pdf", "--Is=100"}, kFixedDate);
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out.rfind("%PDF-", 0), 0u);
}

TEST(SlabcalcSheetTest, PdfIsNotWrittenToATerminal) {
  // script(1) runs the program with a terminal as its standard output.
  const std::string command =
      "SOURCE_DATE_EPOCH=1767312000 script -qec '" + slab::testing::Slabcalc() + " sheet --format=pdf --Is=100' /dev/null";
  const slab::testing::Command seen = slab::testing::RunCommand(command);
  EXPECT_EQ(seen.status, 2) << seen.out;
  EXPECT_NE(seen.out.find("a PDF is not written to a terminal"), std::string::npos) << seen.out;
  EXPECT_EQ(seen.out.find("%PDF"), std::string::npos);
}

TEST(SlabcalcSheetTest, SameInputsSameFileBytes) {
  const slab::testing::TempDir temp;
  const std::string dir = temp.path().string();
  for (const char* name : {"a.pdf", "b.pdf"}) {
    const auto o = RunSlabcalc({"sheet", "--format=pdf", "--Is=100", "--output=" + dir + "/" + name}, kFixedDate);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "");
  }
  const std::string a = Slurp(dir + "/a.pdf");
  EXPECT_GT(a.size(), 1000u);
  EXPECT_EQ(a, Slurp(dir + "/b.pdf"));
}

TEST(SlabcalcSheetTest, ModelNameAndCatalogueValuesAppear) {
  const auto o = RunSlabcalc({"sheet", "--format=html", "--model=YX75-200-600-1.0",
                              "--catalogue=" + std::string(SLAB_SOURCE_DIR) + "/data/SECTION.TXT"},
                             kFixedDate);
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_NE(o.out.find("<th>压型钢板型号</th><td>YX75-200-600-1.0</td>"), std::string::npos);
  EXPECT_NE(o.out.find("<td class=\"typed\">119.3</td>"), std::string::npos);
}

// Each field of the title block has its option, named after the key saved
// inputs use for it, and lands beside its label; one left out is a line to
// sign on.
TEST(SlabcalcSheetTest, TitleOptionsFillTheTitleBlockAndTheFooter) {
  const auto o = RunSlabcalc({"sheet", "--format=html", "--Is=100", "--project=滨江花园", "--project-number=P-17",
                              "--slab=3F B-12", "--calculated-by=张工", "--checked-by=李工"},
                             kFixedDate);
  ASSERT_EQ(o.status, 0) << o.err;
  for (const char* cells : {"<th>工程名称</th><td colspan=\"3\">滨江花园</td>", "<th>工程编号</th><td>P-17</td>",
                            "<th>楼板编号/部位</th><td>3F B-12</td>", "<th>计算</th><td>张工</td>",
                            "<th>校对</th><td>李工</td>", "<th>审核</th><td>__________</td>",
                            "<span>工程名称：滨江花园　楼板编号/部位：3F B-12</span>"}) {
    EXPECT_NE(o.out.find(cells), std::string::npos) << cells;
  }
  const auto help = RunSlabcalc({"sheet", "--help"}, kFixedDate);
  for (const char* option :
       {"--project ", "--project-number ", "--slab ", "--calculated-by ", "--checked-by ", "--approved-by "}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
}

// The model's boxes are B1=56, B2=15, B3=58, hs=75, TK=1, Is=119.3: a typed
// option that gives one of them another text makes the section the user's.
TEST(SlabcalcSheetTest, AModelIsNamedOnlyOverItsOwnSection) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    bool named;
  };
  const Case cases[] = {
      {"OtherInputsTyped", {"--hc=120", "--L=3"}, true},
      {"SameTextTyped", {"--hs=75"}, true},
      {"DepthTyped", {"--hs=60"}, false},
      {"DepthAndThicknessTyped", {"--hs=60", "--TK=0.5"}, false},
      {"SameNumberOtherText", {"--TK=1.0"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"sheet", "--format=html", "--model=YX75-200-600-1.0",
                                     "--catalogue=" + std::string(SLAB_SOURCE_DIR) + "/data/SECTION.TXT"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto o = RunSlabcalc(args, kFixedDate);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.find("YX75-200-600-1.0") != std::string::npos, c.named);
  }
}

struct FailureCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  const char* err;  // the start of standard error
};

class SlabcalcSheetFailureTest : public ::testing::TestWithParam<FailureCase> {};

// No sheet and no file, whatever stops it.
TEST_P(SlabcalcSheetFailureTest, LeavesNoFile) {
  const FailureCase& c = GetParam();
  const slab::testing::TempDir temp;
  const std::string dir = temp.path().string();
  std::filesystem::create_directories(dir + "/taken.pdf");
  std::vector<std::string> args = {"sheet"};
  for (std::string a : c.args) {
    if (const auto at = a.find("DIR"); at != std::string::npos) a.replace(at, 3, dir);
    args.push_back(a);
  }
  const auto o = RunSlabcalc(args, kFixedDate);
  EXPECT_EQ(o.status, c.status);
  EXPECT_EQ(o.err.rfind(c.err, 0), 0u) << o.err;
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(FolderListing(dir), std::vector<std::string>{"taken.pdf"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlabcalcSheetFailureTest,
    ::testing::Values(
        FailureCase{"BadText", {"--format=pdf", "--hc=8o", "--output=DIR/s.pdf"}, 1,
                    "'8o' is not a valid floating point value.\n"},
        FailureCase{"Fault", {"--format=html", "--output=DIR/s.html"}, 1, "Floating point division by zero.\n"},
        FailureCase{"NoFormat", {"--Is=100", "--output=DIR/s.html"}, 2, "--format is required"},
        FailureCase{"UnknownFormat", {"--format=docx", "--Is=100"}, 2, "--format: "},
        FailureCase{"SurrogateSeparator",
                    {"--format=pdf", "--Is=100", "--decimal-separator=\xED\xA0\x80", "--output=DIR/s.pdf"}, 2,
                    "slabcalc: --decimal-separator=\\xed\\xa0\\x80 is not a character in UTF-8\n"},
        FailureCase{"OverlongSeparator",
                    {"--format=html", "--Is=100", "--decimal-separator=\xC0\xAE", "--output=DIR/s.html"}, 2,
                    "slabcalc: --decimal-separator=\\xc0\\xae is not a character in UTF-8\n"},
        FailureCase{"UnknownModel", {"--format=html", "--model=NONE", "--catalogue=DIR/../none.txt"}, 1,
                    "Cannot open file"}),
    [](const auto& info) { return std::string(info.param.name); });

// A catalogue a Chinese Windows tool saved: its second model is named
// "中文YX" in GB18030.
std::string WriteGb18030Catalogue(const std::string& dir) {
  const std::string path = dir + "/SECTION.TXT";
  std::ofstream(path, std::ios::binary) << "0,A,0.8,89.9,75,56,15,58\n1,A,0.8,89.9,75,56,15,58\n"
                                           "2,\xD6\xD0\xCE\xC4YX,1.0,119.3,75,56,15,58\n";
  return path;
}

// A script reading that catalogue passes the name's bytes as they are; the
// sheet names the model as the catalogue's record shows it, and is whole.
TEST(SlabcalcSheetTest, ModelIsNamedAsTheCatalogueShowsIt) {
  const slab::testing::TempDir temp;
  const std::string dir = temp.path().string();
  const std::string catalogue = WriteGb18030Catalogue(dir);
  const std::vector<std::string> model = {"--model=\xD6\xD0\xCE\xC4YX", "--catalogue=" + catalogue};
  std::vector<std::string> html = {"sheet", "--format=html"};
  html.insert(html.end(), model.begin(), model.end());
  const auto o = RunSlabcalc(html, kFixedDate);
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_NE(o.out.find("<th>压型钢板型号</th><td>中文YX</td>"), std::string::npos);
  std::vector<std::string> pdf = {"sheet", "--format=pdf", "--output=" + dir + "/s.pdf"};
  pdf.insert(pdf.end(), model.begin(), model.end());
  const auto p = RunSlabcalc(pdf, kFixedDate);
  ASSERT_EQ(p.status, 0) << p.err;
  EXPECT_EQ(p.err, "");
  const slab::testing::Command info = slab::testing::RunCommand("pdfinfo '" + dir + "/s.pdf'");
  EXPECT_NE(info.out.find("Pages:           4"), std::string::npos) << info.out;
}

// The sheet must not replace the catalogue it was made from, named as it
// is or through a link; the catalogue is left as it was.
TEST(SlabcalcSheetTest, OutputOverTheCatalogueIsRefused) {
  const slab::testing::TempDir temp;
  const std::string dir = temp.path().string();
  const std::string catalogue = WriteGb18030Catalogue(dir);
  const std::string before = Slurp(catalogue);
  std::filesystem::create_symlink(catalogue, dir + "/link.txt");
  for (const std::string& output : {catalogue, dir + "/link.txt"}) {
    for (const char* format : {"--format=html", "--format=pdf"}) {
      const auto o = RunSlabcalc(
          {"sheet", format, "--model=中文YX", "--catalogue=" + catalogue, "--output=" + output}, kFixedDate);
      EXPECT_EQ(o.status, 2) << output;
      EXPECT_EQ(o.err, "slabcalc: --output=" + output + " is the catalogue; choose another output\n");
      EXPECT_EQ(Slurp(catalogue), before);
    }
  }
  EXPECT_EQ(FolderListing(dir), (std::vector<std::string>{"SECTION.TXT", "link.txt"}));
}

// fontconfig reads the configuration FONTCONFIG_FILE names: here one whose
// only font folder is empty, as on a system with no Chinese font.
TEST(SlabcalcSheetTest, WithoutAChineseFontNoPdfIsWritten) {
  const slab::testing::TempDir temp;
  const std::string dir = temp.path().string();
  std::filesystem::create_directories(dir + "/fonts");
  std::ofstream(dir + "/fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << dir << "/fonts</dir><cachedir>"
                                     << dir << "/cache</cachedir></fontconfig>\n";
  std::vector<std::string> env = kFixedDate;
  env.push_back("FONTCONFIG_FILE=" + dir + "/fonts.conf");
  const auto o = RunSlabcalc({"sheet", "--format=pdf", "--Is=100", "--output=" + dir + "/s.pdf"}, env);
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.err.find("install a Chinese font, such as the package fonts-noto-cjk or fonts-wqy-microhei."),
            std::string::npos)
      << o.err;
  EXPECT_FALSE(std::filesystem::exists(dir + "/s.pdf"));
  // The HTML sheet names its fonts for the browser, which has its own.
  EXPECT_EQ(RunSlabcalc({"sheet", "--format=html", "--Is=100"}, env).status, 0);
}

// With Noto Sans CJK as the only Chinese font, the sheet takes its
// Simplified Chinese forms whatever the locale's language (under C the
// Japanese ones came first).
TEST(SlabcalcSheetTest, NotoCjkGivesItsSimplifiedChineseForms) {
  const std::string noto = "/usr/share/fonts/opentype/noto";
  if (!std::filesystem::exists(noto + "/NotoSansCJK-Regular.ttc")) GTEST_SKIP() << "fonts-noto-cjk is not installed";
  const slab::testing::TempDir temp;
  const std::string dir = temp.path().string();
  std::ofstream(dir + "/fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << noto << "</dir><cachedir>" << dir
                                     << "/cache</cachedir></fontconfig>\n";
  for (const char* locale : {"LC_ALL=C", "LC_ALL=ja_JP.UTF-8"}) {
    SCOPED_TRACE(locale);
    // Cairo keeps a few buffers of Noto's CFF outlines to the end, which a
    // leak-checking build would report as the program's own.
    const std::vector<std::string> env = {"SOURCE_DATE_EPOCH=0", locale, "FONTCONFIG_FILE=" + dir + "/fonts.conf",
                                          "ASAN_OPTIONS=detect_leaks=0"};
    const auto o = RunSlabcalc({"sheet", "--format=pdf", "--Is=100", "--output=" + dir + "/s.pdf"}, env);
    ASSERT_EQ(o.status, 0) << o.err;
    const slab::testing::Command fonts = slab::testing::RunCommand("pdffonts '" + dir + "/s.pdf'");
    EXPECT_NE(fonts.out.find("NotoSansCJKsc-Regular"), std::string::npos) << fonts.out;
    EXPECT_EQ(fonts.out.find("CJKjp"), std::string::npos) << fonts.out;
  }
}

}  // namespace
