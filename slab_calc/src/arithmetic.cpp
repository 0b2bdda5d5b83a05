#include "slab_calc/arithmetic.h"

#include "extended.h"

namespace slab::calc {

std::string_view ExtendedArithmetic() {
#if SLAB_SOFTWARE_EXTENDED
  return "x87 extended precision (in software: 64-bit significand, round to nearest)";
#else
  return "x87 extended precision (the processor's long double: 64-bit significand, round to nearest)";
#endif
}

}  // namespace slab::calc
