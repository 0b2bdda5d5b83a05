// The software extended type against the processor's long double.
//
// Input: byte 0 picks what is checked. Even: two extended values follow (10
// bytes each, made encodings the x87 unit produces: the integer bit set
// exactly where the exponent is not zero); odd: the rest is a text, each
// byte taken as one of "0123456789.e-+".
//
// Properties:
//  - +, -, *, /, sqrt, the comparisons, negation and the rounding to double
//    give the processor's bits (any NaN for a NaN);
//  - the 18 significant digits are the ones glibc's printf writes;
//  - a text in the C grammar reads as strtold reads it in the "C" locale.
#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "slab_calc/soft_decimal.h"
#include "slab_calc/soft_extended.h"

namespace {

using slab::calc::SoftExtended;

long double Hard(const std::uint8_t* bytes) {
  std::uint64_t m;
  std::uint16_t se;
  std::memcpy(&m, bytes, 8);
  std::memcpy(&se, bytes + 8, 2);
  if ((se & 0x7fffu) == 0) m &= ~(1ULL << 63);
  else m |= 1ULL << 63;
  unsigned char raw[sizeof(long double)] = {};
  std::memcpy(raw, &m, 8);
  std::memcpy(raw + 8, &se, 2);
  long double v;
  std::memcpy(&v, raw, sizeof v);
  return v;
}

SoftExtended Soft(long double v) {
  unsigned char raw[sizeof v];
  std::memcpy(raw, &v, sizeof v);
  std::uint64_t m;
  std::uint16_t se;
  std::memcpy(&m, raw, 8);
  std::memcpy(&se, raw + 8, 2);
  return SoftExtended::FromBits((se & 0x8000u) != 0, se & 0x7fffu, m);
}

std::string Describe(long double a) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%La", a);
  return buf;
}

bool Same(SoftExtended soft, long double hard) {
  const SoftExtended h = Soft(hard);
  if (soft.is_nan() || h.is_nan()) return soft.is_nan() && h.is_nan();
  return soft.negative() == h.negative() && soft.biased_exponent() == h.biased_exponent() &&
         soft.significand() == h.significand();
}

void CheckPair(long double a, long double b) {
  const SoftExtended x = Soft(a), y = Soft(b);
  const std::string both = Describe(a) + " and " + Describe(b);
  FUZZ_CHECK(Same(x + y, a + b), both);
  FUZZ_CHECK(Same(x - y, a - b), both);
  FUZZ_CHECK(Same(x * y, a * b), both);
  // The sanitizers stop at a float division by zero, which the
  // calculation never makes; the tests check it.
  if (b != 0) FUZZ_CHECK(Same(x / y, a / b), both);
  FUZZ_CHECK((x < y) == (a < b) && (x == y) == (a == b) && (x <= y) == (a <= b), both);
  FUZZ_CHECK(Same(sqrt(x), std::sqrt(a)), both);
  FUZZ_CHECK(Same(-x, -a), both);
  const double ds = static_cast<double>(x), dh = static_cast<double>(a);
  FUZZ_CHECK((std::isnan(ds) && std::isnan(dh)) || std::memcmp(&ds, &dh, sizeof ds) == 0, both);
  if (std::isfinite(a) && a != 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(a));
    std::uint64_t digits = static_cast<std::uint64_t>(buf[0] - '0');
    for (int i = 2; i < 19; ++i) digits = digits * 10 + static_cast<std::uint64_t>(buf[i] - '0');
    const slab::calc::DecimalDigits d = slab::calc::SoftSignificantDigits18(x);
    FUZZ_CHECK(d.digits == digits && d.exponent == std::atoi(buf + 20) + 1, Describe(a) + " printf " + buf);
  }
}

// [+-]digits[.digits][e[+-]digits], at least one digit before the exponent.
bool InCGrammar(const std::string& t) {
  std::size_t i = 0, digits = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++digits;
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && t[i] == 'e') {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == t.size();
}

void CheckText(const std::uint8_t* data, std::size_t size) {
  static constexpr char kAlphabet[] = "0123456789.e-+";
  std::string text;
  for (std::size_t i = 0; i < size; ++i) text += kAlphabet[data[i] % 14];
  if (!InCGrammar(text)) return;
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const long double expected = strtold_l(text.c_str(), nullptr, c);
  FUZZ_CHECK(Same(slab::calc::SoftExtendedFromText(text), expected), fuzz::Quoted(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  if ((data[0] & 1) != 0) {
    CheckText(data + 1, size - 1);
  } else if (size >= 21) {
    CheckPair(Hard(data + 1), Hard(data + 11));
  }
  return 0;
}
