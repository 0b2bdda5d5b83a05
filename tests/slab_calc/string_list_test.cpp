/*
 * Checks that the list gives back the strings pushed into it byte for byte, also after clearing
 * and while it grows, and that a report built on such lines joins them into one text.
 */
#include "slab_calc/string_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slab_calc/report.h"

namespace slab::calc {
namespace {

using Strings = std::vector<std::string>;

TEST(StringList, KeepsEveryStringsBytesInOrder) {
  slab::calc::StringList list;
  // The explicit length 3 keeps the leading NUL, at which a plain literal would end as an empty
  // string.
  const Strings strings = {"", "a", std::string("\0b\n", 3), "", "YX75 开口", std::string(300, 'x'), ""};
  for (const auto& s : strings) list.push_back(s);
  EXPECT_EQ(list.size(), strings.size());
  EXPECT_EQ(list.strings(), strings);
  EXPECT_TRUE(list == strings);
  // The dropped last string is empty, so both sides hold the same bytes in total and differ only
  // in count, 7 against 6.
  EXPECT_FALSE(list == Strings(strings.begin(), strings.end() - 1));
  EXPECT_EQ(list[2], std::string_view("\0b\n", 3));
}

TEST(StringList, ClearedListStartsAfresh) {
  slab::calc::StringList list;
  list.push_back("old");
  list.clear();
  EXPECT_TRUE(list.empty());
  list.push_back("new");
  EXPECT_EQ(list.strings(), Strings{"new"});
}

TEST(StringList, AStringOfTheListItselfCanBeAddedAgain) {
  slab::calc::StringList list;
  list.push_back("first");
  for (int i = 0; i < 20; ++i) list.push_back(list[0]);  // the buffer moves as it grows
  EXPECT_EQ(list.size(), 21u);
  EXPECT_EQ(list[20], "first");
}

TEST(StringListReport, TextEndsEveryLineWithABreak) {
  slab::calc::StringListReport report(Strings{"a", "", "b ★"});
  // The empty middle line still gets its own break, hence two in a row.
  EXPECT_EQ(report.Text(), "a\n\nb ★\n");
  report.ClearReport();
  EXPECT_EQ(report.Text(), "");
  report.AddReportLine("c");
  EXPECT_EQ(report.lines(), Strings{"c"});
}

}  // namespace
}  // namespace slab::calc
