#pragma once
#include "slab_calc/construction_stage.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/report.h"
#include "slab_calc/slab_input.h"
#include "slab_calc/slab_section.h"
#include "slab_calc/use_stage.h"

namespace slab {

// The Calculate button: converts the fourteen box texts, forms the section
// and the construction-stage quantities, and only then rewrites the report.
// Throws SlabError at the first text that is no number or the first
// floating-point fault; the report is untouched when that happens before it
// is cleared, and keeps the lines already appended after.
//
// The quantities the verdicts compare come back too, for callers that check
// many slabs (span searches, batches) and must agree with the report.
struct SlabResults {
  SlabInput input;
  SlabSection section;
  ConstructionCheck construction;
  UseStageStrength strength;
  UseStageDeflection deflection;
};
SlabResults CalculateSlab(const BoxTexts& texts, Report& report, const DecimalSeparator& sep);

}  // namespace slab
