// Names and cells holding control bytes (a tab, ESC, a C1 control) reach the
// terminal shown, not acted on, and keep a table's columns; CSV quotes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "run_slabcalc.h"

namespace slab::cli {
using namespace slab::testing;
namespace {

// Line 0 is never listed. Blanks and controls around a column are trimmed,
// so the control bytes sit inside the names.
const std::string kCatalogue =
    "t,head,1,2,3,4,5,6\n"
    "t,A\tB,1,100,50,40,20,80\n"
    "t,R\x1b[31med,1,100,50,40,20,80\n"
    "t,C\xC2\x9B" "2J,1,100,50,40,20,80\n";

// Looks for what a terminal would act on: bytes below 0x20, DEL, and the UTF-8 form of the control
// U+009B. A tab passes because `models` parts its columns with tabs; the tests compare line starts
// to find one inside a name. C2 9B is searched as a pair, since 9B alone can be part of an
// ordinary character.
bool HasRawControl(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20.
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != '\n' && c != '\t') || b == 0x7F;
  }) || text.find("\xC2\x9B") != std::string::npos;
}

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& start) {
  std::vector<std::string> found;
  for (const std::string& line : Lines(text)) {
    // rfind from position 0 can match only at the start of the line.
    if (line.rfind(start, 0) == 0) found.push_back(line);
  }
  return found;
}

class SlabcalcControlBytesTest : public ::testing::Test {
 protected:
  // Must stay above catalogue, whose initialiser writes a file through it: members are initialised
  // in the order they are declared.
  slab::testing::TempDir dir;
  std::string catalogue = "--catalogue=" + dir.Write("SECTION.TXT", kCatalogue);
};

TEST_F(SlabcalcControlBytesTest, ModelsTableShowsThemAndKeepsItsColumns) {
  const Outcome o = RunSlabcalc({"models", catalogue});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_FALSE(HasRawControl(o.out)) << o.out;
  // The name is followed by B1, B2, B3, hs, TK and Is, which the catalogue holds as
  // 1,100,50,40,20,80 in the order TK, Is, hs, B1, B2, B3. The first tab is shown as a backslash
  // and t, the others are real separators.
  EXPECT_EQ(LinesStartingWith(o.out, "A\\tB\t"), (std::vector<std::string>{"A\\tB\t40\t20\t80\t50\t1\t100"}));
  EXPECT_EQ(LinesStartingWith(o.out, "R\\x1b[31med\t").size(), 1u);
  EXPECT_EQ(LinesStartingWith(o.out, "C\\u009b2J\t").size(), 1u);
}

TEST_F(SlabcalcControlBytesTest, UnknownModelListShowsThem) {
  // The control bytes come in on the command line as well as from the catalogue, so both the
  // refused name and the list of known models are checked.
  const Outcome o = RunSlabcalc({"report", "--model=\x1b]0;x\x07", catalogue});
  EXPECT_EQ(o.status, 2);
  EXPECT_FALSE(HasRawControl(o.err)) << o.err;
  EXPECT_NE(o.err.find("no model named \"\\x1b]0;x\\x07\""), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("\n  A\\tB\n  R\\x1b[31med\n  C\\u009b2J\n"), std::string::npos) << o.err;
}

TEST_F(SlabcalcControlBytesTest, SpanTableTextShowsThemCsvQuotesThem) {
  const Outcome text = RunSlabcalc({"span-table", "--vary=LIVE:2", catalogue});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_FALSE(HasRawControl(text.out)) << text.out;
  EXPECT_EQ(LinesStartingWith(text.out, "R\\x1b[31med  ").size(), 1u) << text.out;
  EXPECT_EQ(LinesStartingWith(text.out, "A\\tB  ").size(), 1u) << text.out;

  const Outcome csv = RunSlabcalc({"span-table", "--vary=LIVE:2", "--format=csv", catalogue});
  ASSERT_EQ(csv.status, 0) << csv.err;
  // CSV keeps the raw bytes, so a program reading it gets the name as the catalogue has it; the 2
  // after it is the LIVE value from --vary.
  EXPECT_EQ(LinesStartingWith(csv.out, "\"A\tB\",2,").size(), 1u) << csv.out;
  EXPECT_EQ(LinesStartingWith(csv.out, "\"R\x1b[31med\",2,").size(), 1u) << csv.out;
}

}  // namespace
}  // namespace slab::cli
