// Every rendering starts from the 18 significant digits of the value; they
// must be the correctly rounded digits of its exact binary value. glibc's
// "%.17Le" is exact and rounds to nearest with ties to even, so it serves as
// the reference for every magnitude, ties and decade boundaries included.
#include <gtest/gtest.h>

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "slab_calc/number_digits.h"
#include "support/long_double_extended.h"

namespace slab::calc {
namespace {

using test::FromLongDouble;
using test::HeldAsExtended;
using test::NextExtended;

DecimalDigits Reference(long double v) { return test::PrintfDigits18(v); }

std::string Describe(long double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.25Lg (%La)", v, v);
  return buf;
}

// The digits of v as the extended format holds it (v itself where long
// double is that format, v rounded to it where long double is wider).
void ExpectSameDigits(long double v) {
  const calc::Extended x = FromLongDouble(v);
  v = test::ToLongDouble(x);
  SCOPED_TRACE(Describe(v));
  const DecimalDigits expected = Reference(v);
  const DecimalDigits actual = SignificantDigits18(x);
  EXPECT_EQ(actual.digits, expected.digits);
  EXPECT_EQ(actual.exponent, expected.exponent);
  EXPECT_GE(actual.digits, 100000000000000000ULL);
  EXPECT_LT(actual.digits, 1000000000000000000ULL);
}

// A long double with a random 64-bit significand (integer bit set) and a
// binary exponent drawn uniformly from [lo, hi].
long double RandomExtended(std::mt19937_64& rng, int lo, int hi) {
  const std::uint64_t m = rng() | (std::uint64_t{1} << 63);
  const int e = std::uniform_int_distribution<int>(lo, hi)(rng);
  return std::ldexp(static_cast<long double>(m), e - 63);
}

TEST(SignificantDigits18Test, MatchesExactDigitsOverTheWholeRange) {
  std::mt19937_64 rng(20240611);
  // About 1e-300 to 1e300.
  for (int i = 0; i < 3000; ++i) ExpectSameDigits(RandomExtended(rng, -997, 997));
  // The range of report quantities.
  for (int i = 0; i < 3000; ++i) ExpectSameDigits(RandomExtended(rng, -30, 60));
  // Stored doubles widened, as the calculation hands them over.
  for (int i = 0; i < 2000; ++i) {
    const double d = std::ldexp(std::uniform_real_distribution<double>(1, 2)(rng),
                                std::uniform_int_distribution<int>(-1000, 1000)(rng));
    ExpectSameDigits(static_cast<long double>(d));
  }
  // The extended range beyond doubles, subnormal extended values included.
  for (int i = 0; i < 500; ++i) ExpectSameDigits(RandomExtended(rng, -16440, 16383));
}

TEST(SignificantDigits18Test, SignIsIgnored) {
  for (const long double v : {1.5L, 0.205L, 1e300L, 123456789012345678.5L}) {
    SCOPED_TRACE(Describe(v));
    const DecimalDigits plus = SignificantDigits18(FromLongDouble(v));
    const DecimalDigits minus = SignificantDigits18(FromLongDouble(-v));
    EXPECT_EQ(plus.digits, minus.digits);
    EXPECT_EQ(plus.exponent, minus.exponent);
  }
}

// Values whose exact decimal expansion has 19 significant digits ending in
// 5: the 18-digit rounding is an exact tie.
TEST(SignificantDigits18Test, ExactTiesRoundToEven) {
  std::mt19937_64 rng(7);
  // 19-digit integers ending in 5, all below 2^64 and so exact.
  for (int i = 0; i < 500; ++i) {
    const std::uint64_t n =
        std::uniform_int_distribution<std::uint64_t>(100000000000000000ULL, 999999999999999999ULL)(rng) * 10 + 5;
    ExpectSameDigits(static_cast<long double>(n));
  }
  // 20-digit integers ending in 50, below 2^64.
  for (int i = 0; i < 200; ++i) {
    const std::uint64_t n =
        std::uniform_int_distribution<std::uint64_t>(100000000000000000ULL, 184000000000000000ULL)(rng) * 100 + 50;
    ExpectSameDigits(static_cast<long double>(n));
  }
  // An (18-j)-digit integer plus an odd multiple of 2^-(j+1): the fraction
  // has j+1 decimals ending in 5, 19 significant digits in all.
  for (int j = 0; j < 4; ++j) {
    std::uint64_t lo = 1;
    for (int k = 0; k < 17 - j; ++k) lo *= 10;
    for (int i = 0; i < 100; ++i) {
      const std::uint64_t q = std::uniform_int_distribution<std::uint64_t>(lo, 10 * lo - 1)(rng);
      const int odd = 2 * std::uniform_int_distribution<int>(0, (1 << j) - 1)(rng) + 1;
      ExpectSameDigits(static_cast<long double>(q) + std::ldexp(static_cast<long double>(odd), -(j + 1)));
    }
  }
  // Pinned by hand: 123456789012345678|5 stays even, ...677|5 rounds up.
  EXPECT_EQ(SignificantDigits18(FromLongDouble(1234567890123456785.0L)).digits, 123456789012345678ULL);
  EXPECT_EQ(SignificantDigits18(FromLongDouble(1234567890123456775.0L)).digits, 123456789012345678ULL);
}

TEST(SignificantDigits18Test, PowersOfTwoWithLongExpansions) {
  for (int e = -16445; e <= 16383; e += 7) ExpectSameDigits(std::ldexp(1.0L, e));
  for (int e = -70; e <= 130; ++e) {
    ExpectSameDigits(std::ldexp(1.0L, e));
    ExpectSameDigits(NextExtended(std::ldexp(1.0L, e), 0.0L));
    ExpectSameDigits(NextExtended(std::ldexp(1.0L, e), test::kExtendedMax));
  }
}

TEST(SignificantDigits18Test, NearPowersOfTen) {
  const std::vector<long double> pinned = {1e17L,
                                           1e18L,
                                           1e18L - 1,
                                           1e18L + 1,
                                           1e17L - 1,
                                           9.99999999999999999e17L,
                                           99999999999999999.95L,
                                           999999999999999999.5L,
                                           9.999999999999999995L,
                                           0.9999999999999999999L,
                                           9.99999999999999999e-22L,
                                           1e19L,
                                           1e19L - 1,
                                           18446744073709551615.0L,
                                           test::kExtendedMax,
                                           test::kExtendedMin,
                                           test::kExtendedTrueMin,
                                           DBL_MAX,
                                           DBL_MIN,
                                           DBL_TRUE_MIN};
  for (const long double v : pinned) ExpectSameDigits(v);
  for (int k = -320; k <= 320; ++k) {
    const long double p = HeldAsExtended(std::pow(10.0L, static_cast<long double>(k)));
    ExpectSameDigits(p);
    ExpectSameDigits(NextExtended(p, 0.0L));
    ExpectSameDigits(NextExtended(p, test::kExtendedMax));
    if (k <= 308) ExpectSameDigits(static_cast<long double>(static_cast<double>(p)));
  }
}

// The carry out of the 18th digit must move the value to the next decade.
TEST(SignificantDigits18Test, CarryIntoNextDecade) {
  const DecimalDigits d = SignificantDigits18(FromLongDouble(999999999999999999.5L));
  EXPECT_EQ(d.digits, 100000000000000000ULL);
  EXPECT_EQ(d.exponent, 19);
  const DecimalDigits small = SignificantDigits18(FromLongDouble(0.9999999999999999999L));
  EXPECT_EQ(small.digits, 100000000000000000ULL);
  EXPECT_EQ(small.exponent, 1);
}

}  // namespace
}  // namespace slab::calc
