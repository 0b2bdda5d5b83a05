#pragma once
#include "slab_calc/decimal_separator.h"
#include "slab_calc/report.h"
#include "slab_calc/slab_input.h"

namespace slab {

// The Calculate button: converts the fourteen box texts, forms the section
// and the construction-stage quantities, and only then rewrites the report.
// Throws SlabError at the first text that is no number or the first
// floating-point fault; the report is untouched when that happens before it
// is cleared, and keeps the lines already appended after.
void CalculateSlab(const BoxTexts& texts, Report& report, const DecimalSeparator& sep);

}  // namespace slab
