// Columns line up as a terminal shows Chinese text: two columns a character.
#include "cli/text_table.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cli_test {
namespace {

TEST(TextTableTest, DisplayWidthCountsWideCharactersTwice) {
  EXPECT_EQ(slabcli::DisplayWidth(""), 0u);
  EXPECT_EQ(slabcli::DisplayWidth("span (m)"), 8u);
  EXPECT_EQ(slabcli::DisplayWidth("最长跨度"), 8u);
  EXPECT_EQ(slabcli::DisplayWidth("闭口板 \"B65\""), 12u);
  EXPECT_EQ(slabcli::DisplayWidth("（）"), 4u);  // full-width forms
  EXPECT_EQ(slabcli::DisplayWidth("★"), 1u);
  EXPECT_EQ(slabcli::DisplayWidth("\xFF\xFE"), 2u);  // not UTF-8: one column a byte
  EXPECT_EQ(slabcli::DisplayWidth("\xE6\x9C"), 2u);  // cut short
}

TEST(TextTableTest, AlignsMixedWidthColumnsWithARuleUnderTheHeadings) {
  std::ostringstream out;
  slabcli::PrintAlignedTable({{"型号", "L", "控制"}, {"model", "m", "check"}, {"YX-1", "3.45", "施工阶段挠度"}}, 2,
                             out);
  EXPECT_EQ(out.str(),
            "型号   L     控制\n"
            "model  m     check\n"
            "-----  ----  ------------\n"
            "YX-1   3.45  施工阶段挠度\n");
}

}  // namespace
}  // namespace cli_test
