#pragma once
#include <cstdint>

#include "slab_calc/number_digits.h"

namespace slab::calc {

// The 18 digits of significand * 2^(biased - 16383 - 63), integer bit set,
// with 128-bit integers where the magnitude allows (about 1e-21 to 2^127);
// false elsewhere, for the caller's exact general path.
bool DigitsByIntegers(std::uint64_t significand, int biased, DecimalDigits& out);

}  // namespace slab::calc
