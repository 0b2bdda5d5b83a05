#pragma once
#include "slab_calc/construction_stage.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/report.h"
#include "slab_calc/slab_input.h"
#include "slab_calc/slab_section.h"
#include "slab_calc/use_stage.h"

namespace slab::calc {

// One calculation runs in two steps, and every caller that must agree with
// the report calls these same two rather than replaying their order.
// Both throw SlabError at the first text that is no number or the first
// floating-point fault.

// The preparing step, everything before the report is cleared: the fourteen
// conversions in their fixed order (which decides the bad box or fault
// reported), the section and the construction-stage quantities.
struct PreparedSlab {
  SlabInput input;
  SlabSection section;
  ConstructionCheck construction;
};
PreparedSlab PrepareSlab(const BoxTexts& texts, const DecimalSeparator& sep,
                         LoadFactors factors = kDefaultLoadFactors);

// The same slab at span `L` (m): the section does not depend on the span, so
// only the construction-stage quantities are formed again, as PrepareSlab
// forms them.
PreparedSlab AtSpan(PreparedSlab slab, double L);

// The quantities the verdicts compare, for callers that check many slabs
// (span searches, batches) and must agree with the report.
struct SlabResults {
  SlabInput input;
  SlabSection section;
  ConstructionCheck construction;
  UseStageStrength strength;
  UseStageDeflection deflection;
};

// The checking and writing step: clears the report, writes the header and
// the construction stage, then forms and writes the use stage. A fault keeps
// the lines already appended.
SlabResults CheckAndWriteSlab(const PreparedSlab& slab, Report& report, const DecimalSeparator& sep);

// The checking step without a report: the use-stage quantities formed in the
// order CheckAndWriteSlab forms them, so the same fault stops both.
SlabResults CheckSlab(const PreparedSlab& slab);

// The Calculate button: PrepareSlab, then CheckAndWriteSlab. The report is
// untouched when the first step fails.
SlabResults CalculateSlab(const BoxTexts& texts, Report& report, const DecimalSeparator& sep,
                          LoadFactors factors = kDefaultLoadFactors);

}  // namespace slab::calc
