#pragma once
#include "extended.h"
#include "slab_calc/load_factors.h"

namespace slab::calc {

// The factors enter the products as extended-precision constants, each as
// close to its decimal value as the 64-bit significand holds.
inline constexpr Ext kOnePointTwo = Ext(12) / 10;
inline constexpr Ext kOnePointThree = Ext(13) / 10;
inline constexpr Ext kOnePointFour = Ext(14) / 10;
inline constexpr Ext kOnePointFive = Ext(15) / 10;
#if !SLAB_SOFTWARE_EXTENDED
static_assert(kOnePointTwo == 1.2L && kOnePointThree == 1.3L && kOnePointFour == 1.4L && kOnePointFive == 1.5L);
#endif
inline Ext PermanentFactor(LoadFactors f) { return f == LoadFactors::kGb55001 ? kOnePointThree : kOnePointTwo; }
inline Ext VariableFactor(LoadFactors f) { return f == LoadFactors::kGb55001 ? kOnePointFive : kOnePointFour; }

// "g1=1.2*g1k=%0.2f kN/m" and "q1=1.4*q1k=%0.2f kN/m" with the chosen factors.
inline std::string PermanentLoadTemplate(LoadFactors f) {
  return "g1=" + std::string(LoadFactorsOf(f).permanent) + "*g1k=%0.2f kN/m";
}
inline std::string VariableLoadTemplate(LoadFactors f) {
  return "q1=" + std::string(LoadFactorsOf(f).variable) + "*q1k=%0.2f kN/m";
}

}  // namespace slab::calc
