// Columns line up as a terminal shows Chinese text: two columns a character.
#include "cli/text_table.h"

#include "cli/visible_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace slab::cli {
namespace {

using namespace std::string_literals;

// Checks how cell texts are measured, made visible and laid out. DisplayWidth gives the terminal
// columns on which PrintAlignedTable bases its padding, and VisibleText spells out control
// characters, which the table must do before it measures a cell.
TEST(TextTableTest, DisplayWidthCountsWideCharactersTwice) {
  EXPECT_EQ(slab::cli::DisplayWidth(""), 0u);
  EXPECT_EQ(slab::cli::DisplayWidth("span (m)"), 8u);
  EXPECT_EQ(slab::cli::DisplayWidth("最长跨度"), 8u);
  // Three wide characters take 6 columns, the blank 1 and the quoted B65 5.
  EXPECT_EQ(slab::cli::DisplayWidth("闭口板 \"B65\""), 12u);
  EXPECT_EQ(slab::cli::DisplayWidth("（）"), 4u);  // full-width forms
  EXPECT_EQ(slab::cli::DisplayWidth("★"), 1u);
  EXPECT_EQ(slab::cli::DisplayWidth("\xFF\xFE"), 2u);  // not UTF-8: one column a byte
  EXPECT_EQ(slab::cli::DisplayWidth("\xE6\x9C"), 2u);  // cut short
}

TEST(TextTableTest, AlignsMixedWidthColumnsWithARuleUnderTheHeadings) {
  std::ostringstream out;
  // The 2 is the number of heading rows above the rule. Column one is 5 wide for "model", so 型号, 4
  // wide, gets one blank of padding before the gap of two. The last column is not padded.
  slab::cli::PrintAlignedTable({{"型号", "L", "控制"}, {"model", "m", "check"}, {"YX-1", "3.45", "施工阶段挠度"}}, 2,
                             out);
  EXPECT_EQ(out.str(),
            "型号   L     控制\n"
            "model  m     check\n"
            "-----  ----  ------------\n"
            "YX-1   3.45  施工阶段挠度\n");
}

// The nul case needs the s suffix to keep its length, and "2J" is a separate literal so that the 2
// is not read into the hex escape.
TEST(TextTableTest, ControlCharactersAreShownNotActedOn) {
  const std::pair<std::string, std::string> cases[] = {
      {"A\tB", "A\\tB"},
      {"two\nlines\r", "two\\nlines\\r"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {"nul\0end"s, "nul\\x00end"},
      {"del\x7f", "del\\x7f"},
      {"csi\xC2\x9B" "2J", "csi\\u009b2J"},
      {"\xC2\xA0nbsp and 压型钢板 \\ kept", "\xC2\xA0nbsp and 压型钢板 \\ kept"},
      {"cut\xC2", "cut\xC2"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(slab::cli::VisibleText(text), shown) << shown;

  std::ostringstream out;
  slab::cli::PrintAlignedTable({{"model", "L"}, {"A\tB", "3"}, {"C", "4"}}, 1, out);
  EXPECT_EQ(out.str(),
            "model  L\n"
            "-----  -\n"
            "A\\tB   3\n"
            "C      4\n");
}

}  // namespace
}  // namespace slab::cli
