#pragma once
// The tests compare the library's extended values with the C library's long
// double (strtold, printf) and write some expected values as long double
// literals. Where the build computes in software, a long double is carried
// over by rounding its exact binary value to the x87 format once: exact
// where long double is the x87 type.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "slab_calc/extended_number.h"
#include "slab_calc/number_digits.h"

namespace slab::test {

inline calc::Extended FromLongDouble(long double v) {
#if SLAB_SOFTWARE_EXTENDED
  using calc::SoftExtended;
  if (std::isnan(v)) return SoftExtended::Indefinite();
  if (std::isinf(v)) return SoftExtended::Infinity(std::signbit(v));
  if (v == 0) return SoftExtended::Zero(std::signbit(v));
  int e = 0;
  const long double f = std::frexp(std::fabs(v), &e);  // 0.5 <= f < 1, exact
  const long double high = std::floor(std::ldexp(f, 64));
  const long double rest = std::ldexp(f, 64) - high;
  const long double low = std::floor(std::ldexp(rest, 64));
  const calc::SoftUint128 sig =
      (calc::SoftUint128{static_cast<std::uint64_t>(high)} << 64) | static_cast<std::uint64_t>(low);
  return SoftExtended::Round(std::signbit(v), e - 128, sig, std::ldexp(rest, 64) != low);
#else
  return v;
#endif
}

inline long double ToLongDouble(calc::Extended v) {
#if SLAB_SOFTWARE_EXTENDED
  if (v.is_nan()) return NAN;
  if (v.is_inf()) return v.negative() ? -INFINITY : INFINITY;
  const long double x = std::ldexp(static_cast<long double>(v.significand()), v.LastBit());
  return v.negative() ? -x : x;
#else
  return v;
#endif
}

// The long double the x87 format holds nearest `v`: `v` itself where long
// double is that format, `v` rounded to it where long double is a quad.
inline long double HeldAsExtended(long double v) { return ToLongDouble(FromLongDouble(v)); }

// The x87 format's largest finite value, smallest normal and smallest
// subnormal: LDBL_MAX, LDBL_MIN and LDBL_TRUE_MIN where long double is that
// format, and exact in a quad.
inline const long double kExtendedMax = std::ldexp(static_cast<long double>(UINT64_MAX), 16383 - 63);
inline const long double kExtendedMin = std::ldexp(1.0L, -16382);
inline const long double kExtendedTrueMin = std::ldexp(1.0L, -16445);

// The x87 value next to `v` (one the format holds) toward `to`:
// std::nextafter where long double is that format.
inline long double NextExtended(long double v, long double to) {
#if LDBL_MANT_DIG == 64
  return std::nextafter(v, to);
#else
  if (v == to) return to;
  if (v == 0) return to > 0 ? kExtendedTrueMin : -kExtendedTrueMin;
  const long double magnitude = std::fabs(v);
  const bool grows = (to > v) == (v > 0);
  const int exponent = std::max(std::ilogb(magnitude), -16382);
  long double step = std::ldexp(1.0L, exponent - 63);
  // Below a power of two the steps are half as long.
  if (!grows && exponent > -16382 && magnitude == std::ldexp(1.0L, exponent)) step /= 2;
  const long double next = grows ? magnitude + step : magnitude - step;
  return v > 0 ? next : -next;
#endif
}

// The 18 significant digits of |v| as glibc's printf writes them: exact
// for every long double, an implementation independent of the library's.
inline calc::DecimalDigits PrintfDigits18(long double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(v));
  // "d.ddddddddddddddddde[+-]x..."
  std::uint64_t digits = static_cast<std::uint64_t>(buf[0] - '0');
  for (int i = 2; i < 19; ++i) digits = digits * 10 + static_cast<std::uint64_t>(buf[i] - '0');
  return {digits, std::atoi(buf + 20) + 1};
}

}  // namespace slab::test
