#include "slab_calc/soft_extended.h"

#include <cmath>

namespace slab::calc {
namespace {

// floor(sqrt(n)) for 2^126 <= n < 2^128: a double estimate, one Newton step,
// then the last unit set by the integer square itself.
std::uint64_t IntegerSquareRoot(SoftUint128 n) {
  const double estimate = std::sqrt(std::ldexp(static_cast<double>(static_cast<std::uint64_t>(n >> 64)), 64));
  SoftUint128 r = estimate >= 18446744073709551615.0 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
  r = (r + n / r) / 2;
  if (r > ~std::uint64_t{0}) r = ~std::uint64_t{0};
  while (r * r > n) --r;
  while (r < ~std::uint64_t{0} && (r + 1) * (r + 1) <= n) ++r;
  return static_cast<std::uint64_t>(r);
}

}  // namespace

SoftExtended sqrt(SoftExtended x) {
  if (x.is_nan()) return soft_extended_detail::QuietNaN(x, x);
  if (x.is_zero()) return x;
  if (x.negative()) return SoftExtended::Indefinite();
  if (x.is_inf()) return x;
  const auto [m, last] = soft_extended_detail::Normalized(x);
  // m * 2^k with an even exponent left over, k = 63 or 64: its integer root
  // has exactly 64 bits, and the remainder tells what lies below them.
  const int k = ((last - 64) % 2 == 0) ? 64 : 63;
  const SoftUint128 n = SoftUint128{m} << k;
  const std::uint64_t r = IntegerSquareRoot(n);
  const SoftUint128 rest = n - SoftUint128{r} * r;
  // A root is never exactly halfway: the remainder beyond r decides the
  // half bit, and any remainder at all the bits below it.
  const SoftUint128 sig = (SoftUint128{r} << 2) | (rest > r ? 2 : 0) | (rest != 0 ? 1 : 0);
  return SoftExtended::Round(false, (last - k) / 2 - 2, sig, false);
}

}  // namespace slab::calc
