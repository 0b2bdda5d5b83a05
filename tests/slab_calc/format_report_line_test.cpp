// The report writes every number through FormatReportLine; a wrong digit here
// is a wrong digit in every report, so the renderings are pinned character
// by character.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "slab_calc/decimal_separator.h"
#include "slab_calc/format_report_line.h"
#include "support/long_double_extended.h"

namespace slab::calc {
namespace {

using test::FromLongDouble;

// One row of the rendering tables: a single directive, the value it is given, the exact text
// expected and the decimal separator in force. The separator comes last and has a default, so a
// row that wants "." stops after the text.
struct Rendering {
  // Becomes the last part of the test's name through the lambda of each instantiation, so it must
  // be unique within its table and hold only letters, digits and underscores.
  const char* name;
  const char* directive;
  // Held as long double because some rows depend on digits a double can't keep. A literal without
  // the L suffix is rounded to double first: 205.0L / 1000 prints as 0.21 with two decimals, while
  // the double 0.205 lies just below the tie and prints as 0.20.
  long double value;
  const char* text;
  const char* separator = ".";
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Rendering; without it a failing row would be shown as raw bytes. The cast to double affects the
// message alone: 1e1000L shows as inf, and the two 0.205 rows look alike.
std::ostream& operator<<(std::ostream& os, const Rendering& r) {
  return os << r.directive << " of " << static_cast<double>(r.value) << " -> " << r.text;
}

// Holds no state; it ties both tables below to the one test body.
class RenderingTest : public ::testing::TestWithParam<Rendering> {};

TEST_P(RenderingTest, WritesExactText) {
  const Rendering& r = GetParam();
  // The directive is the whole format string, so the comparison covers the entire line, and a
  // stray blank or sign fails the row as surely as a wrong digit.
  EXPECT_EQ(FormatReportLine(r.directive, {FromLongDouble(r.value)}, DecimalSeparator(r.separator)), r.text);
}

constexpr long double kInf = std::numeric_limits<long double>::infinity();
// Negating this flips just the sign bit. The table expects "NAN" for either sign, whereas infinity
// keeps its minus.
constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();

// The renderings the report's worked examples rely on.
INSTANTIATE_TEST_SUITE_P(
    WorkedRenderings, RenderingTest,
    ::testing::Values(Rendering{"Sci1234567", "%0.3e", 1234567, "1.23E+006"},
                      Rendering{"Sci4Digits", "%0.4E", 2345678.9, "2.346E+006"},
                      Rendering{"SciSmall", "%0.3e", 0.000234, "2.34E-004"},
                      Rendering{"SciNegative", "%0.3e", -98765, "-9.88E+004"},
                      Rendering{"SciCarryIntoExponent", "%0.3e", 99960, "1.00E+005"},
                      Rendering{"SciZero", "%0.3E", 0, "0.00E+000"},
                      Rendering{"HalfUpToOdd", "%0.0f", 2.5, "3"},
                      Rendering{"HalfUpFromZero", "%0.0F", 0.5, "1"},
                      Rendering{"NegativeHalf", "%0.0f", -0.5, "-1"},
                      Rendering{"NegativeBelowHalf", "%0.0f", -0.4, "0"},
                      Rendering{"Eighth", "%0.2f", 0.125, "0.13"},
                      Rendering{"NegativeRoundsToZero", "%0.2F", -0.004, "0.00"},
                      Rendering{"NegativeRoundsAway", "%0.2f", -0.006, "-0.01"},
                      Rendering{"TrailingZeros", "%0.3f", 2.4, "2.400"},
                      Rendering{"NoGrouping", "%0.2f", 1234567.891, "1234567.89"},
                      Rendering{"CarryAddsDigit", "%0.0f", 999999.5, "1000000"},
                      Rendering{"FixedZero", "%0.2f", 0, "0.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// With e the precision counts significant digits: 9.996 under %0.3e rounds to 10.0 and is
// renormalised to 1.00E+001. With f it counts decimals, until the magnitude reaches 1e18; from
// there up to 18 significant digits are written, and the exponent is zero-padded to the precision,
// so 1e20 gives 1E20 under %0.0f but 1E020 under %0.3f. The L suffix matters at that limit: as a
// double, 999999999999999999 would become 1e18 and take the large form.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RenderingTest,
    ::testing::Values(
        Rendering{"NegativeTwoAndAHalf", "%0.0f", -2.5, "-3"},
        Rendering{"NegativeFourTenthsUpper", "%0.0F", -0.4, "0"},
        Rendering{"NegativeZeroFixed", "%0.2f", -0.0L, "0.00"},
        Rendering{"NegativeZeroInteger", "%0.0f", -0.0L, "0"},
        Rendering{"NegativeZeroSci", "%0.3e", -0.0L, "0.00E+000"},
        Rendering{"SciCarryNineNineNine", "%0.3e", 9.996, "1.00E+001"},
        Rendering{"SciNegativeCarry", "%0.3e", -9.996, "-1.00E+001"},
        Rendering{"FixedCarryBelowOne", "%0.2f", 0.996, "1.00"},
        Rendering{"ZeroFourDigits", "%0.4E", 0, "0.000E+000"},
        Rendering{"NegativeExponentUpper", "%0.3E", 0.00123, "1.23E-003"},
        Rendering{"ThreeDigitExponent", "%0.3e", 1e100, "1.00E+100"},
        Rendering{"ThreeDigitNegativeExponent", "%0.4E", 1.5e-100, "1.500E-100"},
        Rendering{"FourDigitExponent", "%0.3e", 1e1000L, "1.00E+1000"},
        Rendering{"SubnormalDouble", "%0.3e", static_cast<long double>(1e-310), "1.00E-310"},
        // Fixed directives whose rounding position lies before the first digit.
        Rendering{"FirstDigitIsRoundingDigit", "%0.3f", 0.0005, "0.001"},
        Rendering{"FirstDigitBelowFive", "%0.3f", 0.000234, "0.000"},
        Rendering{"NegativeFirstDigit", "%0.3f", -0.0005, "-0.001"},
        Rendering{"RoundingPositionNegative", "%0.3f", 0.00005, "0.000"},
        Rendering{"SmallFixedKeepsLeadingZeros", "%0.3f", 0.0123, "0.012"},
        // 0.125 - 1e-20 is below the half, but its 18-digit string is
        // 0.125000000000000000; only that string decides.
        Rendering{"HalfOnEighteenDigitString", "%0.2f", 0.12499999999999999999L, "0.13"},
        Rendering{"OnlyNextDigitDecides", "%0.2f", 0.1249999, "0.12"},
        // A calculation width of 205 mm printed in metres, worked out in
        // extended precision: the exact tie of 0.205 rounds up.
        Rendering{"WidthInMetresExtended", "%0.2f", 205.0L / 1000, "0.21"},
        Rendering{"WidthInMetresViaDouble", "%0.2f", static_cast<long double>(0.205), "0.20"},
        // The large-value form of the fixed conversion.
        Rendering{"LargeInteger", "%0.0f", 1e20, "1E20"},
        Rendering{"LargeThreeDecimals", "%0.3f", 1e20, "1E020"},
        Rendering{"LargeTwoDecimals", "%0.2f", 1e18, "1E18"},
        Rendering{"LargeNegative", "%0.0f", -1.5e18, "-1.5E18"},
        Rendering{"LargeAllDigits", "%0.0f", 123456789012345678901.0L, "1.23456789012345679E20"},
        Rendering{"LargeKeepsSeparator", "%0.2f", 2.5e18, "2,5E18", ","},
        Rendering{"JustBelowLargeForm", "%0.0f", 999999999999999999.0L, "999999999999999999"},
        Rendering{"BelowLargeFormKeepsDecimals", "%0.2f", 123456789012345678.0L, "123456789012345678.00"},
        // Regional separator ",".
        Rendering{"CommaSci", "%0.3e", 1234567, "1,23E+006", ","},
        Rendering{"CommaFixed", "%0.3f", 2.4, "2,400", ","},
        Rendering{"CommaNoGrouping", "%0.2f", 1234567.891, "1234567,89", ","},
        Rendering{"CommaNoSeparatorWithoutDecimals", "%0.0f", 1234567.891, "1234568", ","},
        // A separator that is not ASCII is written as its UTF-8 bytes.
        Rendering{"ArabicSeparator", "%0.2f", 1.5, "1\xd9\xab" "50", "\xd9\xab"},
        // Values the calculation never produces.
        Rendering{"Infinity", "%0.2f", kInf, "INF"},
        Rendering{"NegativeInfinity", "%0.3e", -kInf, "-INF"},
        Rendering{"NotANumber", "%0.0f", kNan, "NAN"},
        Rendering{"NegativeNotANumber", "%0.4E", -kNan, "NAN"}),
    [](const auto& info) { return std::string(info.param.name); });

// The letter's case must never change the text, whatever the value.
TEST(FormatReportLineTest, LetterCaseNeverChangesText) {
  const DecimalSeparator dot;
  // Covers both zeros, ties, carries, a subnormal double, the large fixed form and the non-finite
  // values, since each could take its own path through the formatter.
  const std::vector<long double> values = {0,      -0.0L,  0.5,   -0.5,    2.5,  0.125, -0.004, 9.996,
                                           99960,  1e-310, 1e20,  -1e20,   1e300, 0.00123, 1234567.891,
                                           kInf,   -kInf,  kNan,  205.0L / 1000};
  // Both members of a pair share one precision, so the letter is the sole difference.
  const std::vector<std::pair<const char*, const char*>> pairs = {
      {"%0.0f", "%0.0F"}, {"%0.2f", "%0.2F"}, {"%0.3f", "%0.3F"}, {"%0.3e", "%0.3E"}, {"%0.4e", "%0.4E"}};
  for (const auto& [lower, upper] : pairs) {
    for (const long double v : values) {
      // std::to_string writes six decimals, so 1e-310 appears in the trace as 0.000000.
      SCOPED_TRACE(std::string(lower) + " of " + std::to_string(static_cast<double>(v)));
      // Compares the two results with each other and not with a fixed text; a wrong digit common
      // to both cases is left for the tables above to catch.
      EXPECT_EQ(FormatReportLine(lower, {FromLongDouble(v)}, dot), FormatReportLine(upper, {FromLongDouble(v)}, dot));
    }
  }
}

TEST(FormatReportLineTest, FillsDirectivesLeftToRightAndCopiesText) {
  // Four values fill four directives in order, each with its own precision: 0.1453368 becomes
  // 0.145 and 0.565942 becomes 0.57. Doubles and an extended value may be mixed in one list.
  EXPECT_EQ(FormatReportLine("g1k=(%0.3f+%0.3f)*%0.2f=%0.2f kN/m",
                             {0.1453368, 2.684375, FromLongDouble(0.2L), 0.565942}, DecimalSeparator()),
            "g1k=(0.145+2.684)*0.20=0.57 kN/m");
  // The stars between directives are plain text, not widths. 11.9 rounds to 12, and the comma
  // separator leaves no trace because no directive here asks for decimals.
  EXPECT_EQ(FormatReportLine("a1*fc*B*hc=%0.0F*%0.0F*%0.0F*%0.0F=%0.0f N", {1, 11.9, 200, 80, 190400},
                             DecimalSeparator(",")),
            "a1*fc*B*hc=1*12*200*80=190400 N");
  // Chinese text, the star and blanks pass through byte for byte.
  EXPECT_EQ(FormatReportLine("M=%0.2F >= fWsc = %0.2f (kNm), ★★★", {1.5, 1.5}, DecimalSeparator()),
            "M=1.50 >= fWsc = 1.50 (kNm), ★★★");
  // A line without directives takes an empty value list, and its trailing blank must survive.
  EXPECT_EQ(FormatReportLine("(4) 挠度计算 ", {}, DecimalSeparator()), "(4) 挠度计算 ");
  // An empty format gives an empty line, not an error.
  EXPECT_EQ(FormatReportLine("", {}, DecimalSeparator()), "");
}

}  // namespace
}  // namespace slab::calc
