#pragma once
// The worked example the tests and the benchmarks calculate.
#include "slab_calc/slab_input.h"

namespace slab::testing {
using namespace slab::calc;

// The window's design-time texts with Is = 100.
inline BoxTexts WorkedExampleTexts() {
  BoxTexts t = kDesignTimeTexts;
  t[Index(Input::Is)] = "100";
  return t;
}

}  // namespace slab::testing
