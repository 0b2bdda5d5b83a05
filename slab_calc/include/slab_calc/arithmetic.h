#pragma once
#include <string_view>

namespace slab::calc {

// Which extended-precision arithmetic this build calculates with, as
// `slabcalc --version` names it.
std::string_view ExtendedArithmetic();

}  // namespace slab::calc
