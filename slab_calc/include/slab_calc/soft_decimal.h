#pragma once
// The decimal conversions of the software extended type, exact for every
// value of the format: what the C library's strtold and the formatter's
// digit generation give on an x87 machine.

#include <string_view>

#include "slab_calc/number_digits.h"
#include "slab_calc/soft_extended.h"

namespace slab::calc {

// The correctly rounded value of a text in the C grammar without blanks
// ("-1.25e300": optional sign, digits with at most one ".", optional
// exponent), over the x87 range: denormals below it, an infinity past it.
SoftExtended SoftExtendedFromText(std::string_view text);

// SignificantDigits18 of the software type: |v| for finite nonzero v.
DecimalDigits SoftSignificantDigits18(SoftExtended v);

}  // namespace slab::calc
