#pragma once
// The extended-precision number every quantity of the report is computed in:
// a 64-bit significand, round to nearest, the x87 exponent range. Where the
// compiler's `long double` is that format (GCC and Clang on x86 and x86-64,
// MinGW) it is the processor's own; elsewhere, or when the build asks for it
// (SLAB_SOFTWARE_EXTENDED), the same arithmetic done with integers.

#if SLAB_SOFTWARE_EXTENDED
#include "slab_calc/soft_extended.h"
#else
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64,
              "long double is not the x87 extended type here: configure with -DSLAB_SOFTWARE_EXTENDED=ON");
#endif

namespace slab::calc {

#if SLAB_SOFTWARE_EXTENDED
using Extended = SoftExtended;
#else
using Extended = long double;
#endif

}  // namespace slab::calc
