#pragma once
// The tests compare the library's extended values with the C library's long
// double (strtold, printf) and write some expected values as long double
// literals. Where the build computes in software, a long double is carried
// over by rounding its exact binary value to the x87 format once: exact
// where long double is the x87 type.

#include <cmath>
#include <cstdint>

#include "slab_calc/extended_number.h"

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

}  // namespace slab::test
