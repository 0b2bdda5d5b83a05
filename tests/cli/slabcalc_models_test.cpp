// The catalogue from the command line: slabcalc models and report --model.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_slabcalc.h"
#include "test_paths.h"

#include "support/catalogue_fixture.h"
#include "support/gb18030_reading.h"
#include "support/system_reasons.h"
#include "support/temp_dir.h"

namespace slab::cli {
using namespace slab::testing;
namespace {

using nlohmann::json;

using slab::testing::LastLine;
using slab::testing::Outcome;

// Runs slabcalc as a child process against small catalogues and checks its exit status, stdout and
// stderr. Tests write a catalogue into the fixture's temporary directory before the run, and
// Slabcalc makes that directory the working directory, so SECTION.TXT is found without an option
// and --catalogue can take a relative name. Listings are compared with literal JSON or a literal
// table. The effect of --model is checked by comparing its report with one whose deck dimensions
// are typed by hand.
class SlabcalcCatalogueTest : public ::testing::Test {
 protected:
  // Runs slabcalc in the fixture directory, with the "C" locale's ".", and
  // an own folder of the user's that holds no catalogue.
  Outcome Slabcalc(const std::vector<std::string>& args) {
    return slab::testing::RunSlabcalc(args, {"LC_ALL=C", "XDG_DATA_HOME=" + (dir.path() / "data").string()},
                                      dir.path().string());
  }

  // GoogleTest builds a new fixture object for each test, so a SECTION.TXT written by one test is
  // not there for the next.
  TempDir dir;
};

TEST_F(SlabcalcCatalogueTest, ModelsJsonAfterACompleteLoad) {
  if (!SystemReadsGb18030()) GTEST_SKIP() << kNoGb18030;
  // The four escaped bytes are 开口 in GB18030. A hex escape runs on through any hex digits after
  // it, so the comma is what ends the last one.
  dir.Write("SECTION.TXT", std::string(kThreeLines) + "3,YX51 \xBF\xAA\xBF\xDA,1,2,3,4,5,6\n");
  const Outcome run = Slabcalc({"models", "--json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(json::parse(run.out), json::parse(R"({
    "error": null, "report": [], "list": ["YX70-200-600", "YX51-250-750", "YX51 开口"], "selected": 0,
    "boxes": {"Edit1": "61", "Edit2": "14", "Edit3": "50", "Edit4": "70", "Edit6": "0.8", "Edit14": "76.57"},
    "SectionCount": 4})"));
}

TEST_F(SlabcalcCatalogueTest, ModelsJsonAfterAFailedLoad) {
  const Outcome missing = Slabcalc({"models", "--json"});
  const std::string message =
      "Cannot open file \"" + (dir.path() / "SECTION.TXT").string() + "\". " + MissingFileReason() + ".";
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(LastLine(missing.err), message);
  // A failed load still prints parseable JSON on stdout, carrying the same message as stderr.
  EXPECT_EQ(json::parse(missing.out)["error"], message);
  EXPECT_EQ(json::parse(missing.out)["SectionCount"], 0);

  // The skip stands here, not at the top, so that the missing-file half above runs on every
  // system.
  if (!SystemReadsGb18030()) GTEST_SKIP() << kNoGb18030;
  const std::string file = dir.Write("bad.txt", "0,A,1,2,3,4,5,6\n1,\xD6\xD0,1,2,x,4,5,6\n2,C,1,2,3,4,5,6\n");
  const Outcome run = Slabcalc({"models", "--json", "--catalogue=bad.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(LastLine(run.err), "'x' is not a valid floating point value.");
  EXPECT_EQ(json::parse(run.out), json::parse(R"({
    "error": "'x' is not a valid floating point value.", "report": ["A", "中"], "list": [], "selected": -1,
    "boxes": {"Edit1": null, "Edit2": null, "Edit3": null, "Edit4": null, "Edit6": null, "Edit14": null},
    "SectionCount": 3})"));
}

TEST_F(SlabcalcCatalogueTest, ModelsTableShowsEachModelAsPickingItFillsTheBoxes) {
  dir.Write("SECTION.TXT", kThreeLines);
  const Outcome run = Slabcalc({"models", "--decimal-separator=,"});
  // Fractions cannot be read with a comma for a separator.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");

  // Numbers in a line are in the order TK, Is, hs, B1, B2, B3, so model A's 1 to 6 come out as 4,
  // 5, 6, 3, 1, 2 under the table's headings. Model B shows that numbers are rewritten, not
  // copied: 1.5E2 becomes 150 and 0003 becomes 3.
  dir.Write("whole.txt", "0,H,1,1,1,1,1,1\n1,A,1,2,3,4,5,6\n2,B,1.5E2,1e-5,0003,4,5,6\n");
  const Outcome table = Slabcalc({"models", "--catalogue=whole.txt"});
  EXPECT_EQ(table.status, 0);
  EXPECT_EQ(table.out,
            "model\tB1\tB2\tB3\ths\tTK\tIs\n"
            "A\t4\t5\t6\t3\t1\t2\n"
            "B\t4\t5\t6\t3\t150\t1E-5\n");
}

TEST_F(SlabcalcCatalogueTest, ReportTakesTheDeckFromTheModelUnlessGiven) {
  dir.Write("SECTION.TXT", kThreeLines);
  // A typed --Is replaces the model's own value; the other deck values still come from the
  // catalogue.
  const Outcome by_name = Slabcalc({"report", "--model=YX51-250-750", "--Is=100", "--decimal-separator=."});
  const Outcome by_boxes = Slabcalc({"report", "--B1=47.3", "--B2=10.2", "--B3=135", "--hs=51", "--TK=1", "--Is=100",
                                 "--decimal-separator=."});
  EXPECT_EQ(by_name.out, by_boxes.out);
  EXPECT_EQ(by_name.err, by_boxes.err);
  EXPECT_EQ(by_name.status, by_boxes.status);
  // Guards the comparison above, which would also hold if both runs had kept the default deck.
  EXPECT_NE(by_name.out, Slabcalc({"report", "--Is=100"}).out) << "the model changed nothing";
}

TEST_F(SlabcalcCatalogueTest, ReportMatchesGb18030NamesAsShown) {
  if (!SystemReadsGb18030()) GTEST_SKIP() << kNoGb18030;
  dir.Write("gb.txt", "0,H,1,1,1,1,1,1\n1,YX51 \xBF\xAA\xBF\xDA,1,52.39,51,47.3,10.2,135\n");
  // The argument is UTF-8 while the file holds the name in GB18030, so the match works only on the
  // decoded name.
  const Outcome by_name = Slabcalc({"report", "--model=YX51 开口", "--catalogue=gb.txt"});
  const Outcome by_boxes =
      Slabcalc({"report", "--B1=47.3", "--B2=10.2", "--B3=135", "--hs=51", "--TK=1", "--Is=52.39"});
  EXPECT_EQ(by_name.out, by_boxes.out);
  EXPECT_EQ(by_name.status, by_boxes.status);
}

// Chinese in an argument and in a folder's and a file's name: on Windows
// the arguments arrive as UTF-16 and the file opens by its UTF-16 name.
TEST_F(SlabcalcCatalogueTest, CatalogueInAChineseFolderByItsChineseName) {
  const std::filesystem::path folder = dir.path() / std::filesystem::path(u8"楼板资料");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  // The unnamed stream closes at the end of this statement, so the file is complete before
  // slabcalc opens it. Its text is UTF-8, so this test needs no GB18030 support.
  std::ofstream(folder / std::filesystem::path(u8"型号表.TXT"), std::ios::binary)
      << "0,H,1,1,1,1,1,1\n1,闭口板 B65,1,52.39,51,47.3,10.2,135\n";
  const Outcome by_name = Slabcalc({"report", "--model=闭口板 B65", "--catalogue=楼板资料/型号表.TXT"});
  const Outcome by_boxes =
      Slabcalc({"report", "--B1=47.3", "--B2=10.2", "--B3=135", "--hs=51", "--TK=1", "--Is=52.39"});
  EXPECT_EQ(by_name.status, 0) << by_name.err;
  EXPECT_EQ(by_name.out, by_boxes.out);
}

TEST_F(SlabcalcCatalogueTest, UnknownModelIsAUsageErrorListingTheNames) {
  dir.Write("SECTION.TXT", kThreeLines);
  const Outcome run = Slabcalc({"report", "--model=YX75-200-600"});  // line 0 is not listed
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // The newline in the searched text requires the name to end its line.
  EXPECT_NE(run.err.find("YX70-200-600\n"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("YX51-250-750\n"), std::string::npos) << run.err;

  // A catalogue that cannot be opened is a failed load with status 1, not a usage error with
  // status 2, even though no model A could be found either.
  const Outcome missing = Slabcalc({"report", "--model=A", "--catalogue=none.txt"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(LastLine(missing.err),
            "Cannot open file \"" + (dir.path() / "none.txt").string() + "\". " + MissingFileReason() + ".");
}

}  // namespace
}  // namespace slab::cli
