#pragma once
// Checked extended-precision arithmetic.
//
// Every quantity of the report is one expression evaluated with a 64-bit
// significand and rounded to double once, when it is stored. The x87 type
// `long double` is exactly that on x86 and x86-64; a compiler whose
// `long double` is a plain double or a 128-bit quad would print other digits,
// so there the same arithmetic is done with integers (slab_calc/extended_number.h).
//
// Faults are detected by testing operands, not by floating-point traps, so a
// run stops at the same operation with the same message on every machine.

#include <cmath>

#include "slab_calc/extended_number.h"
#include "slab_calc/slab_error.h"

namespace slab::calc {

using Ext = Extended;

// The formulas' constants, each the extended value nearest its decimal as
// the literal 0.8L reads it: exact where binary holds it, else one correctly
// rounded division of integers, done when compiling.
inline constexpr Ext kOne = 1;
inline constexpr Ext kHalf = 0.5;
inline constexpr Ext kEighth = 0.125;
inline constexpr Ext kFourFifths = Ext(8) / 10;
inline constexpr Ext kThousandth = Ext(1) / 1000;
inline constexpr Ext kTwelfth = Ext(1) / 12;
inline constexpr Ext kFiveOver384 = Ext(5) / 384;
#if !SLAB_SOFTWARE_EXTENDED
static_assert(kFourFifths == 0.8L && kThousandth == 0.001L && kTwelfth == 1.0L / 12 && kFiveOver384 == 5.0L / 384);
#endif

// a / b, stopping the run where the x87 unit with division-by-zero and
// invalid-operation unmasked would have stopped it.
inline Ext Div(Ext a, Ext b) {
  if (b == 0) {
    throw SlabError(a == 0 ? kInvalidOperation : kDivisionByZero);
  }
  return a / b;
}

inline Ext Sqrt(Ext x) {
  if (x < 0) throw SlabError(kInvalidOperation);
  using std::sqrt;
  return sqrt(x);
}

// Rounds an extended value to the double it is stored as. A value beyond the
// double range (or an extended intermediate that already overflowed) is an
// overflow; a not-a-number can only come from an invalid operation.
inline double Store(Ext x) {
  using std::isnan;
  if (isnan(x)) throw SlabError(kInvalidOperation);
  const double d = static_cast<double>(x);
  if (std::isinf(d)) throw SlabError(kOverflow);
  return d;
}

}  // namespace slab::calc
