#pragma once
#include <string>

#include "slab_calc/decimal_separator.h"

namespace slab::catalogue {

// The text a catalogue number gets in its input box: rounded to 15
// significant digits, trailing fraction zeros dropped, the separator only
// before a remaining fraction. Fixed notation from 0.0001 up to below 1E15
// (judged on the rounded value), otherwise d[<sep>ddd]E[-]x. Zero, either
// sign, is "0". `value` is finite.
//   1.2 -> "1.2", 0.00005 -> "5E-5", 2.5E16 -> "2.5E16", -0.5 -> "-0.5"
std::string GeneralNumberText(double value, const slab::calc::DecimalSeparator& separator);

}  // namespace slab::catalogue
