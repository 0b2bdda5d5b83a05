#pragma once
#include <cstdint>

#include "slab_calc/extended_number.h"

namespace slab::calc {

// A finite nonzero value written as 0.d1 d2 ... d18 x 10^exponent, its 18
// significant digits correctly rounded (ties to even) from the exact binary
// value. `digits` holds d1..d18 as one integer, 10^17 <= digits < 10^18.
struct DecimalDigits {
  std::uint64_t digits;
  int exponent;
};

// |v| for finite nonzero v; the sign is the caller's.
DecimalDigits SignificantDigits18(Extended v);

}  // namespace slab::calc
