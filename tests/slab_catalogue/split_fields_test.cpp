/*
 * Checks how SplitFields cuts a catalogue line at its commas into a fixed array of kFieldCount
 * entries. A table gives short lines with the columns expected from each, and separate tests cover
 * lines of exactly forty columns, longer lines, and an array used again for a shorter line.
 */
#include "slab_catalogue/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slab::catalogue {
namespace {

struct SplitCase {
  const char* name;
  std::string line;
  std::vector<std::string> fields;  // entries 0 .. n-1; the rest must be empty
  friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

class SplitFieldsTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitFieldsTable, CutsAndTrimsAsTheCatalogueRulesSay) {
  const SplitCase& c = GetParam();
  Fields fields;
  // Filled beforehand so that an entry SplitFields does not reach shows up as "stale" instead of
  // passing as empty.
  fields.fill("stale");
  SplitFields(c.line, fields);
  for (std::size_t k = 0; k < kFieldCount; ++k) {
    SCOPED_TRACE("entry " + std::to_string(k));
    EXPECT_EQ(fields[k], k < c.fields.size() ? c.fields[k] : "");
  }
}

// A comma where a column begins is text, not a delimiter. In "a,,b" the first comma ends "a" and
// the second opens the next column, ",b"; in "a,,,b" that column is ended by the third comma and
// is just ",". A comma at the start of the line leaves entry 0 empty and still begins entry 1, so
// ",a" gives "" and ",a".
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitFieldsTable,
    ::testing::Values(SplitCase{"Plain", "a,b,c", {"a", "b", "c"}},
                    SplitCase{"TwoCommas", "a,,b", {"a", ",b"}},
                    SplitCase{"ThreeCommas", "a,,,b", {"a", ",", "b"}},
                    SplitCase{"FourCommas", "a,,,,b", {"a", ",", ",b"}},
                    SplitCase{"TrailingDelimiter", "a,b,", {"a", "b", ""}},
                    SplitCase{"TrailingDoubleComma", "a,b,,", {"a", "b", ","}},
                    SplitCase{"EmptyLine", "", {""}},
                    SplitCase{"OneSpace", " ", {""}},
                    SplitCase{"LoneComma", ",", {"", ","}},
                    SplitCase{"LoneDoubleComma", ",,", {"", ",", ""}},
                    SplitCase{"LeadingComma", ",a", {"", ",a"}},
                    SplitCase{"LeadingDoubleComma", ",,a", {"", ",", "a"}},
                    SplitCase{"LeadingTripleComma", ",,,a", {"", ",", ",a"}},
                    SplitCase{"SpacesAround", " a , b ", {"a", "b"}},
                    SplitCase{"TabsAround", "\ta,b\t", {"a", "b"}},
                    SplitCase{"BlankMiddle", "a, ,b", {"a", "", "b"}},
                    SplitCase{"OneField", "a", {"a"}},
                    SplitCase{"InnerSpacesAndQuotesStay", " \"YX 75\" ,x", {"\"YX 75\"", "x"}},
                    SplitCase{"ControlBytesTrimmed", "\x01\x1f" "a\x7f\x0b", {"a\x7f"}},
                    // The bytes of double-byte characters are never trimmed.
                    SplitCase{"HighBytesKept", "\xa0\xd6\xd0\xa0,\xff", {"\xa0\xd6\xd0\xa0", "\xff"}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// Column k holds the text of k, so an entry can be checked against its own index.
std::string NumberedColumns(int count) {
  std::string line;
  for (int i = 0; i < count; ++i) line += (i ? "," : "") + std::to_string(i);
  return line;
}

TEST(SplitFields, FortyColumnsFillEveryEntry) {
  const std::string line = NumberedColumns(40);  // the entries are pieces of it
  Fields fields;
  SplitFields(line, fields);
  for (std::size_t k = 0; k < kFieldCount; ++k) EXPECT_EQ(fields[k], std::to_string(k));
}

TEST(SplitFields, ColumnsPastTheFortiethAreDropped) {
  // Columns 0 to 44; the last five have no entry to go to.
  const std::string line = NumberedColumns(45);
  Fields fields;
  SplitFields(line, fields);
  // The fortieth column ends at its own delimiter, not at the end of the line.
  EXPECT_EQ(fields[39], "39");
  EXPECT_EQ(fields[0], "0");
}

TEST(SplitFields, ShortLineAfterLongOneLeavesNothingBehind) {
  Fields fields;
  SplitFields("0,YX75-200-600,1.2,151.84,75,56,15,58", fields);
  SplitFields("x,y,z", fields);
  EXPECT_EQ(fields[2], "z");
  // The first line filled entries 0 to 7, so entry 3 would still read "151.84" if the second call
  // cleared nothing.
  for (std::size_t k = 3; k < kFieldCount; ++k) EXPECT_EQ(fields[k], "") << "entry " << k;
}

}  // namespace
}  // namespace slab::catalogue
