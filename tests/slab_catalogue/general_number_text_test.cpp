/*
 * Checks the text GeneralNumberText writes for a double: at most 15 significant digits, fixed or
 * scientific by size, with the separator passed in. One table covers the number forms with a
 * point, and a second test changes the separator.
 */
#include "slab_catalogue/general_number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace slab::catalogue {
namespace {

TEST(GeneralNumberText, FifteenDigitsFixedOrScientific) {
  struct Case {
    double value;
    const char* text;
  };
  // The switch points lie between 0.0001 and 0.00005 below and at 1E15 above. Negative zero loses
  // its sign.
  const Case cases[] = {
      {1.2, "1.2"},
      {75, "75"},
      {0.0001, "0.0001"},
      {0.00005, "5E-5"},
      {2.5E16, "2.5E16"},
      {-0.5, "-0.5"},
      {0.0, "0"},
      {-0.0, "0"},
      {151.84, "151.84"},
      {100, "100"},
      {0.1 + 0.2, "0.3"},                           // 0.30000000000000004 rounds to 15 digits
      {1.23456789012345678, "1.23456789012346"},    // more than 15 digits
      {123456789012345.0, "123456789012345"},       // 15 digits before the separator
      {999999999999999.9, "1E15"},                  // rounds up into the scientific range
      {1E15, "1E15"},
      {0.000099999999999999999, "0.0001"},          // judged on the rounded value
      {0.00012345, "0.00012345"},
      {-1.5E-7, "-1.5E-7"},
      {1E100, "1E100"},
      {DBL_MAX, "1.79769313486232E308"},
      {5E-324, "4.94065645841247E-324"},
      {1000000, "1000000"},
  };
  const slab::calc::DecimalSeparator point;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GeneralNumberText(c.value, point), c.text);
  }
}

TEST(GeneralNumberText, WritesTheGivenSeparatorNeverTheLocale) {
  EXPECT_EQ(GeneralNumberText(1.2, slab::calc::DecimalSeparator(",")), "1,2");
  EXPECT_EQ(GeneralNumberText(2.5E-7, slab::calc::DecimalSeparator(",")), "2,5E-7");
  EXPECT_EQ(GeneralNumberText(75, slab::calc::DecimalSeparator(",")), "75");
  // A separator may be longer than one byte. The literal is split because "\xAB25" would be read
  // as one long hex escape.
  EXPECT_EQ(GeneralNumberText(-0.25, slab::calc::DecimalSeparator("\xD9\xAB")), "-0\xD9\xAB" "25");
}

}  // namespace
}  // namespace slab::catalogue
