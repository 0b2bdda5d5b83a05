// The text of a double with a format and a precision, by the standard
// library's to_chars and by the C library's printf (the WebAssembly build's
// path), must be the same: named cases where rounding could differ (ties,
// carries, decade boundaries, the ends of the double range), then many
// random doubles of every magnitude.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "slab_calc/double_chars.h"

namespace slab::calc {
namespace {

struct Form {
  std::chars_format format;
  int precision;
};

// The three forms the program writes: catalogue numbers (15 digits),
// sheet dimensions (10 significant) and drawing coordinates (2 decimals).
constexpr Form kForms[] = {
    {std::chars_format::scientific, 14},
    {std::chars_format::general, 10},
    {std::chars_format::fixed, 2},
};

std::string Text(std::to_chars_result (*write)(char*, char*, double, std::chars_format, int), double v, Form f) {
  char buffer[400];
  const auto r = write(buffer, buffer + sizeof buffer, v, f.format, f.precision);
  EXPECT_EQ(r.ec, std::errc{});
  return std::string(buffer, r.ptr);
}

void ExpectSameText(double v) {
  for (const Form& f : kForms) {
    if (f.format == std::chars_format::fixed && std::fabs(v) > 1e300) continue;
    SCOPED_TRACE(testing::Message() << std::hexfloat << v << " precision " << f.precision);
    const std::string printed = Text(DoubleToCharsByPrintf, v, f);
    EXPECT_EQ(printed, Text(DoubleToChars, v, f));
#if defined(__cpp_lib_to_chars)
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, f.format, f.precision);
    EXPECT_EQ(printed, std::string(buffer, r.ptr));
#endif
  }
}

struct NamedValue {
  const char* name;
  double value;
};

const NamedValue kEdgeValues[] = {
    {"zero", 0.0},
    {"negative_zero", -0.0},
    {"tie_at_two_decimals_below", 0.125},  // exactly halfway: to even, 0.12
    {"tie_at_two_decimals_above", 0.375},  // exactly halfway: to even, 0.38
    {"near_tie_binary_below", 2.675},      // 2.67499999... in binary
    {"carry_into_new_digit", 9.995},
    {"carry_at_fifteen_digits", 0.99999999999999995},
    {"one_tenth", 0.1},
    {"sheet_height", 155.3},
    {"large_dimension", 123456789012.5},
    {"negative_coordinate", -41.005},
    {"smallest_subnormal", 4.9406564584124654e-324},
    {"largest_subnormal", 2.2250738585072009e-308},
    {"smallest_normal", DBL_MIN},
    {"largest", DBL_MAX},
    {"exponent_boundary_general", 1e10},
    {"just_below_exponent_boundary", 9999999999.5},
    {"small_general", 0.0001},
    {"below_small_general", 0.00009999999999},
};

class DoubleCharsEdgeTest : public testing::TestWithParam<NamedValue> {};

TEST_P(DoubleCharsEdgeTest, PrintfGivesTheTextOfToChars) { ExpectSameText(GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Edges, DoubleCharsEdgeTest, testing::ValuesIn(kEdgeValues),
                         [](const testing::TestParamInfo<NamedValue>& info) { return std::string(info.param.name); });

TEST(DoubleCharsTest, KnownTextsOfTies) {
  EXPECT_EQ(Text(DoubleToChars, 0.125, {std::chars_format::fixed, 2}), "0.12");
  EXPECT_EQ(Text(DoubleToChars, 0.375, {std::chars_format::fixed, 2}), "0.38");
  EXPECT_EQ(Text(DoubleToChars, 155.3, {std::chars_format::general, 10}), "155.3");
  EXPECT_EQ(Text(DoubleToChars, 1.2, {std::chars_format::scientific, 14}), "1.20000000000000e+00");
}

TEST(DoubleCharsTest, TooSmallABufferIsRefused) {
  char buffer[4];
  const auto r = DoubleToCharsByPrintf(buffer, buffer + sizeof buffer, 12345.678, std::chars_format::fixed, 2);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
}

// Random bit patterns cover every exponent; random short decimals (what
// users type) give the values whose last digits sit near a tie.
TEST(DoubleCharsTest, RandomDoublesGiveTheSameText) {
  std::mt19937_64 random(20261214);
  for (int i = 0; i < 100000; ++i) {
    const double v = std::bit_cast<double>(random());
    if (std::isfinite(v)) ExpectSameText(v);
  }
  std::uniform_int_distribution<int> cents(0, 10000000);
  for (int i = 0; i < 100000; ++i) {
    ExpectSameText(cents(random) / 1000.0);
    ExpectSameText(cents(random) / 8.0 + 0.005);
  }
}

}  // namespace
}  // namespace slab::calc
