// The software extended type against the processor's: every operation the
// calculation uses, bit for bit, over a table of edge operands and over many
// random ones. Only where long double is the x87 format can the processor
// answer; elsewhere the corpus comparison with an x86-64 build does. The
// references for texts and digits are glibc's strtold and printf.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "slab_calc/soft_decimal.h"
#include "slab_calc/soft_extended.h"
#include "support/long_double_extended.h"

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && defined(__GLIBC__)

namespace slab::calc {
namespace {

SoftExtended Soft(long double v) {
  unsigned char bytes[sizeof v];
  std::memcpy(bytes, &v, sizeof v);
  std::uint64_t m;
  std::uint16_t se;
  std::memcpy(&m, bytes, 8);
  std::memcpy(&se, bytes + 8, 2);
  return SoftExtended::FromBits((se & 0x8000u) != 0, se & 0x7fffu, m);
}

std::string Describe(long double v) {
  char buf[80];
  std::snprintf(buf, sizeof buf, "%.21Lg (%La)", v, v);
  return buf;
}

// Same bits; any NaN matches any NaN (the calculation stops at the first).
::testing::AssertionResult Same(SoftExtended soft, long double hard) {
  const SoftExtended h = Soft(hard);
  if (soft.is_nan() && h.is_nan()) return ::testing::AssertionSuccess();
  if (soft.negative() == h.negative() && soft.biased_exponent() == h.biased_exponent() &&
      soft.significand() == h.significand()) {
    return ::testing::AssertionSuccess();
  }
  long double s = 0;
  std::uint16_t se = static_cast<std::uint16_t>((soft.negative() ? 0x8000u : 0u) | soft.biased_exponent());
  const std::uint64_t m = soft.significand();
  unsigned char bytes[sizeof s] = {};
  std::memcpy(bytes, &m, 8);
  std::memcpy(bytes + 8, &se, 2);
  std::memcpy(&s, bytes, sizeof s);
  return ::testing::AssertionFailure() << "software " << Describe(s) << ", processor " << Describe(hard);
}

::testing::AssertionResult SameDouble(double soft, double hard) {
  if (std::isnan(soft) && std::isnan(hard)) return ::testing::AssertionSuccess();
  if (std::memcmp(&soft, &hard, sizeof soft) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "software " << soft << ", processor " << hard;
}

// The processor's a / b; a division by zero is not made, as the sanitizers
// stop at one (the calculation tests every divisor first), but given as the
// x87 unit with the fault masked gives it.
long double Quotient(long double a, long double b) {
  if (b != 0) return a / b;
  if (a == 0 || std::isnan(a)) return std::nanl("");
  return std::signbit(a) != std::signbit(b) ? -HUGE_VALL : HUGE_VALL;
}

// The binary operations and the comparisons of one pair; the operands are
// written out only when something differs, as that costs more than the checks.
void ExpectSameOperations(long double a, long double b) {
  const SoftExtended x = Soft(a), y = Soft(b);
  const ::testing::AssertionResult results[] = {Same(x + y, a + b),
                                                Same(x - y, a - b),
                                                Same(x * y, a * b),
                                                Same(x / y, Quotient(a, b)),
                                                ::testing::AssertionResult((x < y) == (a < b)) << "<",
                                                ::testing::AssertionResult((x <= y) == (a <= b)) << "<=",
                                                ::testing::AssertionResult((x == y) == (a == b)) << "==",
                                                ::testing::AssertionResult((x > y) == (a > b)) << ">"};
  const char* names[] = {"+", "-", "*", "/", "<", "<=", "==", ">"};
  for (std::size_t i = 0; i < std::size(results); ++i) {
    if (!results[i])
      ADD_FAILURE() << Describe(a) << " " << names[i] << " " << Describe(b) << ": " << results[i].message();
  }
}

// What one value goes through alone.
void ExpectSameUnary(long double a) {
  const SoftExtended x = Soft(a);
  const ::testing::AssertionResult results[] = {Same(sqrt(x), std::sqrt(a)),
                                                SameDouble(static_cast<double>(x), static_cast<double>(a)),
                                                Same(-x, -a),
                                                Same(fabs(x), std::fabs(a)),
                                                ::testing::AssertionResult(isnan(x) == std::isnan(a)),
                                                ::testing::AssertionResult(isinf(x) == std::isinf(a))};
  const char* names[] = {"sqrt", "to double", "negation", "fabs", "isnan", "isinf"};
  for (std::size_t i = 0; i < std::size(results); ++i) {
    if (!results[i]) ADD_FAILURE() << names[i] << " of " << Describe(a) << ": " << results[i].message();
  }
}

long double FromBits(bool negative, std::uint16_t biased, std::uint64_t m) {
  long double v = 0;
  unsigned char bytes[sizeof v] = {};
  const std::uint16_t se = static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | biased);
  std::memcpy(bytes, &m, 8);
  std::memcpy(bytes + 8, &se, 2);
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

const std::vector<long double>& EdgeOperands() {
  static const std::vector<long double> edges = [] {
    const long double one_ulp = std::ldexp(1.0L, -63);
    std::vector<long double> v = {
        0.0L, 1.0L, 2.0L, 3.0L, 10.0L, 0.1L, 1.0L / 3, std::sqrt(2.0L),
        // Halfway cases: 1 + half an ulp ties to 1, the next one up ties upward.
        one_ulp, one_ulp / 2, 3 * one_ulp / 2, 1.0L + one_ulp, 1.0L + 2 * one_ulp,
        // The doubles' edges, and the double rounding cases around them.
        DBL_MIN, DBL_TRUE_MIN, DBL_MAX, DBL_EPSILON, static_cast<long double>(DBL_MAX) * (1.0L + 1.0L / (1ULL << 54)),
        static_cast<long double>(DBL_MAX) * 2, static_cast<long double>(DBL_TRUE_MIN) / 2,
        static_cast<long double>(DBL_TRUE_MIN) * 1.5L, static_cast<long double>(DBL_MIN) * (1 - DBL_EPSILON / 4),
        1.0L + std::ldexp(1.0L, -53), 1.0L + std::ldexp(1.0L, -53) + one_ulp,
        // The extended edges: smallest normal, denormals, largest.
        LDBL_MIN, LDBL_TRUE_MIN, LDBL_MIN - LDBL_TRUE_MIN, LDBL_MAX, LDBL_MAX / 2, LDBL_MIN * 2, 3 * LDBL_TRUE_MIN,
        std::sqrt(LDBL_MAX), std::sqrt(LDBL_MIN), 1e4000L, 1e-4000L,
        // Quantities the report computes.
        215.0L, 11.9L, 28000.0L, 1e6L, 2400.0L, 0.125L, 1.2L, 1.3L, 0.001L};
    const std::size_t finite = v.size();
    for (std::size_t i = 0; i < finite; ++i) v.push_back(-v[i]);
    v.push_back(HUGE_VALL);
    v.push_back(-HUGE_VALL);
    v.push_back(std::nanl(""));
    v.push_back(FromBits(true, 0x7fff, 0xC000000000000000ULL));
    return v;
  }();
  return edges;
}

TEST(SoftExtendedTest, EdgeOperandsGiveTheProcessorsBits) {
  for (const long double a : EdgeOperands()) {
    ExpectSameUnary(a);
    for (const long double b : EdgeOperands()) ExpectSameOperations(a, b);
  }
}

// A random value: any sign, significand and exponent (denormals included),
// or one near 1 where sums cancel, or a widened double as the calculation
// hands over its stored quantities.
long double RandomOperand(std::mt19937_64& rng) {
  const std::uint64_t m = rng();
  const bool negative = (rng() & 1) != 0;
  switch (rng() % 4) {
    case 0:
      return FromBits(negative, static_cast<std::uint16_t>(rng() % 0x7fff), m | (1ULL << 63));
    case 1:
      return FromBits(negative, static_cast<std::uint16_t>(16383 - 70 + rng() % 140), m | (1ULL << 63));
    case 2:
      return FromBits(negative, 0, m >> (1 + rng() % 63));  // the x87 never makes a pseudo-denormal
    default: {
      double d;
      const std::uint64_t bits = (m & ~(0x7ffULL << 52)) | ((1023 - 40 + rng() % 80) << 52);
      std::memcpy(&d, &bits, sizeof d);
      return d;
    }
  }
}

// Under the sanitizers (unoptimised, every access checked) a tenth: that
// run looks for undefined behaviour, the plain one for wrong bits.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SLAB_TEST_SANITIZED 1
#endif
#endif
#if defined(SLAB_TEST_SANITIZED) || defined(__SANITIZE_ADDRESS__)
constexpr int kRandomPairs = 30000;
#else
constexpr int kRandomPairs = 300000;
#endif

TEST(SoftExtendedTest, RandomOperandsGiveTheProcessorsBits) {
  std::mt19937_64 rng(20261214);
  for (int i = 0; i < kRandomPairs && !HasFailure(); ++i) {
    const long double a = RandomOperand(rng);
    // Every fourth pair is close: subtraction cancels, the quotient is near 1.
    const long double b =
        i % 4 == 0 ? a * (1 + std::ldexp(static_cast<long double>(rng() % 1000), -60)) : RandomOperand(rng);
    ExpectSameOperations(a, b);
    ExpectSameUnary(a);
  }
}

TEST(SoftExtendedTest, ConversionsFromDoublesAndIntegersAreExact) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < kRandomPairs && !HasFailure(); ++i) {
    const std::uint64_t bits = rng();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    EXPECT_TRUE(Same(SoftExtended(d), static_cast<long double>(d))) << d;
    const auto s = static_cast<long long>(rng() >> (rng() % 64));
    const long long signed_value = rng() % 2 ? s : -s;
    EXPECT_TRUE(Same(SoftExtended(signed_value), static_cast<long double>(signed_value))) << signed_value;
    const std::uint64_t u = rng() >> (rng() % 64);
    EXPECT_TRUE(Same(SoftExtended(u), static_cast<long double>(u))) << u;
    const int small = static_cast<int>(rng() % 200001) - 100000;
    EXPECT_TRUE(Same(SoftExtended(small), static_cast<long double>(small))) << small;
  }
  for (const double d : {0.0, -0.0, DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MIN, DBL_MAX, HUGE_VAL, -HUGE_VAL}) {
    EXPECT_TRUE(Same(SoftExtended(d), static_cast<long double>(d))) << d;
  }
  EXPECT_TRUE(Same(SoftExtended(LLONG_MIN), static_cast<long double>(LLONG_MIN)));
  EXPECT_TRUE(Same(SoftExtended(~0ULL), static_cast<long double>(~0ULL)));
}

// The decimal expansion of an unsigned 128-bit integer.
std::string Decimal(SoftUint128 n) {
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n != 0);
  return s;
}

void ExpectSameText(const std::string& text) {
  EXPECT_TRUE(Same(SoftExtendedFromText(text), std::strtold(text.c_str(), nullptr))) << text;
}

// The test program keeps the "C" locale, so strtold reads "." as the point.
TEST(SoftExtendedTest, TextsGiveTheCLibrarysValues) {
  std::mt19937_64 rng(42);
  auto digits = [&](int n) {
    std::string d;
    for (int i = 0; i < n; ++i) d += static_cast<char>('0' + rng() % 10);
    return d;
  };
  for (int i = 0; i < kRandomPairs && !HasFailure(); ++i) {
    std::string text = (rng() % 3 == 0 ? "-" : "") + digits(static_cast<int>(rng() % 25)) + "." +
                       digits(static_cast<int>(1 + rng() % 25));
    switch (rng() % 4) {
      case 0:
        text += "e" + std::to_string(static_cast<int>(rng() % 100) - 50);
        break;
      case 1:
        // Across the whole range: denormals, underflow to zero, overflow
        // (these take the long way, so fewer of them).
        if (i % 8 == 1) text += "e" + std::to_string(static_cast<int>(rng() % 10000) - 5000);
        break;
      default:
        break;
    }
    ExpectSameText(text);
  }
  // Exactly halfway between two extended values: (2m + 1) / 2^j, written
  // out in full, and a digit more or less.
  for (int i = 0; i < kRandomPairs / 10 && !HasFailure(); ++i) {
    const SoftUint128 odd = (SoftUint128{rng() | (1ULL << 63)} << 1) | 1;
    const int j = static_cast<int>(rng() % 21);
    SoftUint128 scaled = odd;
    for (int k = 0; k < j; ++k) scaled *= 5;
    std::string text = Decimal(scaled);
    if (j > 0) {
      while (static_cast<int>(text.size()) <= j) text.insert(text.begin(), '0');
      text.insert(text.end() - j, '.');
    }
    ExpectSameText(text);
    ExpectSameText(text + "000000000000000000000001");
    if (i % 16 == 0) {  // the long way again: the denormals' and the largest values' halfway cases
      ExpectSameText(text + "e-4940");
      ExpectSameText(text + "e4913");
    }
  }
  for (const char* text : {"0", "-0", "0e999999999999", "1e4933", "1.18973149535723176502e4932",
                           "1.18973149535723176508e4932", "3.6e-4951", "1.8e-4951", "1.82e-4951", "3.3e-4932",
                           "-1e-99999", "00000000000000000000001.5", "1.99999999999999999999999999999999"}) {
    ExpectSameText(text);
  }
}

void ExpectSameDigits(long double v) {
  const DecimalDigits expected = test::PrintfDigits18(v);
  const DecimalDigits actual = SoftSignificantDigits18(Soft(v));
  EXPECT_TRUE(actual.digits == expected.digits && actual.exponent == expected.exponent)
      << Describe(v) << ": software " << actual.digits << "E" << actual.exponent << ", printf " << expected.digits
      << "E" << expected.exponent;
}

TEST(SoftExtendedTest, DigitsAreTheExactOnes) {
  std::mt19937_64 rng(18);
  // The report's range, through 128-bit integers.
  for (int i = 0; i < kRandomPairs && !HasFailure(); ++i) {
    ExpectSameDigits(FromBits(false, static_cast<std::uint16_t>(16383 - 70 + rng() % 200), rng() | (1ULL << 63)));
  }
  // The whole range, denormals included, through the full decimal expansion.
  for (int i = 0; i < kRandomPairs / 60 && !HasFailure(); ++i) {
    const std::uint16_t biased = static_cast<std::uint16_t>(rng() % 0x7fff);
    ExpectSameDigits(FromBits(false, biased, biased == 0 ? rng() >> (rng() % 64) | 1 : rng() | (1ULL << 63)));
  }
  for (const long double v : EdgeOperands()) {
    if (std::isfinite(v) && v != 0) ExpectSameDigits(v);
  }
}

}  // namespace
}  // namespace slab::calc

#endif
