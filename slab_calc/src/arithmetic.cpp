#include "slab_calc/arithmetic.h"

#include "extended.h"

namespace slab::calc {

std::string_view ExtendedArithmetic() {
  return "x87 extended precision (the processor's long double: 64-bit significand, round to nearest)";
}

}  // namespace slab::calc
