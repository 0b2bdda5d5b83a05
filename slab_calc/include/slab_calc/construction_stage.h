#pragma once
#include "slab_calc/decimal_separator.h"
#include "slab_calc/report.h"
#include "slab_calc/slab_input.h"
#include "slab_calc/slab_section.h"

namespace slab::calc {

// The bare deck under its own weight, the wet concrete and the construction
// load (kN/m, kN*m, mm).
struct ConstructionCheck {
  double g1k = 0, g1 = 0, q1k = 0, q1 = 0, vlim = 0, v = 0, M = 0, fWsc = 0, fWst = 0;
};

// Forms the quantities; writes nothing, and may stop the run with a fault.
ConstructionCheck CheckConstructionStage(const SlabInput& in, const SlabSection& s);

// Appends the construction-stage block; cannot fail on arithmetic.
void WriteConstructionStage(const SlabInput& in, const SlabSection& s, const ConstructionCheck& c,
                            Report& report, const DecimalSeparator& sep);

}  // namespace slab::calc
