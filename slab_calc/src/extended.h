#pragma once
// Checked extended-precision arithmetic.
//
// Every quantity of the report is one expression evaluated with a 64-bit
// significand and rounded to double once, when it is stored. The x87 type
// `long double` is exactly that on x86 and x86-64; a compiler whose
// `long double` is a plain double or a 128-bit quad would print other digits.
//
// Faults are detected by testing operands, not by floating-point traps, so a
// run stops at the same operation with the same message on every machine.

#include <cfloat>
#include <cmath>

#include "slab_calc/slab_error.h"

static_assert(LDBL_MANT_DIG == 64,
              "long double must be the 80-bit extended type with a 64-bit significand: "
              "build with GCC or Clang on x86 or x86-64 (or MinGW on Windows)");

namespace slab::calc {

using Ext = long double;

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
  return std::sqrt(x);
}

// Rounds an extended value to the double it is stored as. A value beyond the
// double range (or an extended intermediate that already overflowed) is an
// overflow; a not-a-number can only come from an invalid operation.
inline double Store(Ext x) {
  if (std::isnan(x)) throw SlabError(kInvalidOperation);
  const double d = static_cast<double>(x);
  if (std::isinf(d)) throw SlabError(kOverflow);
  return d;
}

}  // namespace slab::calc
