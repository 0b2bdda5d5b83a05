// The boxes are read with one grammar and one rounding path; a text the
// window would refuse must be refused with the message the user sees, and an
// accepted one must land on the same double the window would store.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <vector>

#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_error.h"
#include "slab_calc/text_to_number.h"
#include "support/long_double_extended.h"

namespace slab::calc {
namespace {

using test::ToLongDouble;

// A long double as the extended format holds it: itself where long double
// is that format; where it is wider, rounded to it once (a wider strtold's
// result can only round differently when it lies within 2^-113 of a
// halfway point, which no text here comes near).
long double InExtendedFormat(long double v) { return ToLongDouble(test::FromLongDouble(v)); }

std::string ConversionError(std::string_view text, const DecimalSeparator& sep) {
  try {
    TextToDouble(text, sep);
  } catch (const SlabError& e) {
    return e.what();
  }
  return "(no error)";
}

struct Accepted {
  const char* name;
  const char* text;
  double value;
  const char* separator = ".";
};

std::ostream& operator<<(std::ostream& os, const Accepted& a) { return os << "'" << a.text << "'"; }

class AcceptedTextTest : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedTextTest, ConvertsToValue) {
  const Accepted& a = GetParam();
  const DecimalSeparator sep(a.separator);
  EXPECT_EQ(TextToDouble(a.text, sep), a.value) << "text '" << a.text << "'";
  EXPECT_EQ(static_cast<double>(TextToExtended(a.text, sep)), a.value) << "text '" << a.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedTextTest,
    ::testing::Values(Accepted{"Integer", "215", 215}, Accepted{"Decimal", "11.9", 11.9},
                      Accepted{"BlanksAround", "  56   ", 56}, Accepted{"Plus", "+1.2", 1.2},
                      Accepted{"Minus", "-5", -5}, Accepted{"BlanksAndSign", "  -2.5 ", -2.5},
                      Accepted{"TrailingSeparator", "1.", 1}, Accepted{"LeadingSeparator", ".5", 0.5},
                      Accepted{"SignedLeadingSeparator", "-.5", -0.5}, Accepted{"ExponentUpper", "1.5E2", 150},
                      Accepted{"ExponentNegative", "1e-3", 1e-3}, Accepted{"SignsEverywhere", "+1E+2", 100},
                      Accepted{"ExponentAfterSeparator", "2.e1", 20}, Accepted{"LeadingZeros", "007.50", 7.5},
                      Accepted{"Zero", "0", 0}, Accepted{"LargestDouble", "1.7976931348623157e308", DBL_MAX},
                      Accepted{"UnderflowIsSilent", "1e-400", 0},
                      Accepted{"SmallestSubnormal", "4.9406564584124654e-324", DBL_TRUE_MIN},
                      Accepted{"CommaDecimal", "1,5", 1.5, ","}, Accepted{"CommaLeading", ",25", 0.25, ","},
                      Accepted{"CommaWithExponent", " -2,5e1 ", -25, ","}),
    [](const auto& info) { return std::string(info.param.name); });

struct Rejected {
  const char* name;
  const char* text;
  const char* separator = ".";
};

std::ostream& operator<<(std::ostream& os, const Rejected& r) { return os << "'" << r.text << "'"; }

class RejectedTextTest : public ::testing::TestWithParam<Rejected> {};

TEST_P(RejectedTextTest, QuotesTextAsGiven) {
  const Rejected& r = GetParam();
  const DecimalSeparator sep(r.separator);
  const std::string expected = std::string("'") + r.text + "' is not a valid floating point value";
  EXPECT_EQ(ConversionError(r.text, sep), expected);
  try {
    TextToExtended(r.text, sep);
    ADD_FAILURE() << "TextToExtended accepted '" << r.text << "'";
  } catch (const SlabError& e) {
    EXPECT_EQ(e.what(), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RejectedTextTest,
    ::testing::Values(Rejected{"Empty", ""}, Rejected{"Blank", " "}, Rejected{"Letters", "abc"},
                      Rejected{"NotANumberWord", "nan"}, Rejected{"InfinityWord", "inf"},
                      Rejected{"Hexadecimal", "0x10"}, Rejected{"ThousandsSeparator", "1,000"},
                      Rejected{"OtherSeparator", "1.5", ","}, Rejected{"TwoCommas", "1,2,3", ","},
                      Rejected{"ExponentWithoutDigits", "1e"}, Rejected{"ExponentSignOnly", "1e+"},
                      Rejected{"DoubleSign", "--1"}, Rejected{"BlankInside", "1 2"},
                      Rejected{"TabBefore", "\t1"}, Rejected{"TabAfter", "1\t"},
                      Rejected{"TwoSeparators", "1.2.3"}, Rejected{"SeparatorOnly", "."},
                      Rejected{"SignOnly", "+"}, Rejected{"ExponentOnly", "e5"},
                      Rejected{"FractionalExponent", "1e5.5"}, Rejected{"TwoExponents", "1E2E3"},
                      Rejected{"Unit", "12mm"}, Rejected{"FullWidthDigits", "１２"},
                      Rejected{"BlankAfterSign", "- 1"}, Rejected{"NewlineAfter", "1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextToDoubleTest, BeyondDoubleRangeIsOverflow) {
  const DecimalSeparator dot;
  for (const char* text : {"1e400", "-1e400", "1.7976931348623159e308", "1e5000"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ConversionError(text, dot), "Floating point overflow");
  }
  // The extended value itself is finite: only storing it overflows.
  EXPECT_TRUE(std::isfinite(ToLongDouble(TextToExtended("1e400", dot))));
  EXPECT_EQ(ToLongDouble(TextToExtended("1e400", dot)), InExtendedFormat(1e400L));
}

// The text is rounded to the nearest extended value first and only then to
// double. Texts just above the midpoint of two doubles, closer to it than
// half an extended step, land on the midpoint in extended, and the tie then
// goes to the even double: the lower one. Rounding straight to double would
// give the upper one.
TEST(TextToDoubleTest, RoundsThroughExtended) {
  const DecimalSeparator dot;
  // 1 + 2^-53 written out exactly, plus 1e-57.
  const std::string pinned = "1.000000000000000111022302462515654042363166809082031250001";
  EXPECT_EQ(ToLongDouble(TextToExtended(pinned, dot)), 1.0L + std::ldexp(1.0L, -53));
  EXPECT_EQ(TextToDouble(pinned, dot), 1.0);
  EXPECT_EQ(std::strtod(pinned.c_str(), nullptr), std::nextafter(1.0, 2.0));
  EXPECT_EQ(TextToDouble("-" + pinned, dot), -1.0);

  for (double d : {3.0, 1234.5, 0.1, 215.0, 28000.0, 11.9, 1e-5, 7.357142857142857, 1e15}) {
    // The midpoint must tie downward: start from an even significand.
    int exponent = 0;
    const double frac = std::frexp(d, &exponent);
    if (static_cast<long long>(std::ldexp(frac, 53)) % 2 != 0) d = std::nextafter(d, 0.0);
    const double up = std::nextafter(d, 1e300);
    const long double mid = (static_cast<long double>(d) + up) / 2;
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.90Le", mid);
    std::string text = buf;
    const std::size_t e = text.find('e');
    ASSERT_EQ(text[e - 1], '0') << "midpoint of " << d << " needs more digits: " << text;
    ASSERT_EQ(std::strtold(text.c_str(), nullptr), mid);
    text[e - 1] = '1';
    SCOPED_TRACE(text);
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), up);
    EXPECT_EQ(ToLongDouble(TextToExtended(text, dot)), mid);
    EXPECT_EQ(TextToDouble(text, dot), d);
  }
}

// Short texts are converted by exact integer scaling, long ones by the C
// library; both must give the correctly rounded extended value.
TEST(TextToExtendedTest, AgreesWithCorrectlyRoundedLibraryConversion) {
  // The test program keeps the "C" locale, so strtold reads "." (MinGW's
  // strtold on Windows is its own correctly rounding one, too).
  std::srand(12345);
  auto digits = [](int n) {
    std::string d;
    for (int i = 0; i < n; ++i) d += static_cast<char>('0' + std::rand() % 10);
    return d;
  };
  for (int i = 0; i < 20000; ++i) {
    const int whole = std::rand() % 22, fraction = std::rand() % 22;
    std::string text = (std::rand() % 3 == 0 ? "-" : "") + digits(whole) + "." + digits(fraction);
    if (whole + fraction == 0) text += "0";
    if (std::rand() % 2) text += "e" + std::to_string(std::rand() % 70 - 35);
    SCOPED_TRACE(text);
    const long double expected = InExtendedFormat(std::strtold(text.c_str(), nullptr));
    const long double got = ToLongDouble(TextToExtended(text, DecimalSeparator(".")));
    EXPECT_TRUE(got == expected && std::signbit(got) == std::signbit(expected));
  }
}

TEST(DecimalSeparatorTest, RefusesSymbolsThatMakeTextsAmbiguous) {
  for (const char* bad : {"", "0", "7", "+", "-", "e", "E", " ", "\t", "..", ",.", "\xd9"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(DecimalSeparator{bad}, std::invalid_argument);
  }
  // Bytes that are no character: an encoded surrogate, overlong forms of
  // "." and of U+066B, a code point past U+10FFFF.
  for (const char* bad : {"\xed\xa0\x80", "\xc0\xae", "\xe0\x99\xab", "\xf4\x90\x80\x80"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(DecimalSeparator{bad}, std::invalid_argument);
  }
  for (const char* good : {".", ",", "\xd9\xab", "\xc2\xb7", "\xf0\x9f\x98\x80"}) {
    SCOPED_TRACE(good);
    EXPECT_NO_THROW(DecimalSeparator{good});
  }
}

TEST(ErrorBoxTextTest, AppendsFullStopOnlyAfterCharactersAboveIt) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
      {"Floating point division by zero", "Floating point division by zero."},
      {"ends in a digit 7", "ends in a digit 7."},
      {"ends in Chinese 文件", "ends in Chinese 文件."},
      {"ends in a slash /", "ends in a slash /."},
      {"ends in a parenthesis (x)", "ends in a parenthesis (x)"},
      {"ends in a blank ", "ends in a blank "},
      {"already a sentence.", "already a sentence."},
      {"ends in a quote '", "ends in a quote '"},
      {"", ""},
  };
  for (const auto& [message, shown] : cases) {
    SCOPED_TRACE(message);
    EXPECT_EQ(ErrorBoxText(message), shown);
  }
}

}  // namespace
}  // namespace slab::calc
