#pragma once
#include "extended.h"
#include "slab_calc/load_factors.h"

namespace slab::calc {

// The factors enter the products as extended-precision constants, each as
// close to its decimal value as the 64-bit significand holds.
inline Ext PermanentFactor(LoadFactors f) { return f == LoadFactors::kGb55001 ? 1.3L : 1.2L; }
inline Ext VariableFactor(LoadFactors f) { return f == LoadFactors::kGb55001 ? 1.5L : 1.4L; }

// "g1=1.2*g1k=%0.2f kN/m" and "q1=1.4*q1k=%0.2f kN/m" with the chosen factors.
inline std::string PermanentLoadTemplate(LoadFactors f) {
  return "g1=" + std::string(LoadFactorsOf(f).permanent) + "*g1k=%0.2f kN/m";
}
inline std::string VariableLoadTemplate(LoadFactors f) {
  return "q1=" + std::string(LoadFactorsOf(f).variable) + "*q1k=%0.2f kN/m";
}

}  // namespace slab::calc
