#pragma once
#include <string_view>

#include "slab_calc/decimal_separator.h"
#include "slab_calc/extended_number.h"

namespace slab::calc {

// Reads an input box or a catalogue column: blanks (spaces only), an optional
// sign, digits with at most one decimal separator, an optional exponent (E or
// e, optional sign, digits), blanks. Anything else, the empty text included,
// throws SlabError "'<text>' is not a valid floating point value" quoting the
// text as given. The result is the nearest extended value; a text beyond the
// extended range gives an infinity, which storing reports as an overflow.
Extended TextToExtended(std::string_view text, const DecimalSeparator& separator);

// TextToExtended rounded to the double it is stored as ("Floating point
// overflow" beyond the double range).
double TextToDouble(std::string_view text, const DecimalSeparator& separator);

}  // namespace slab::calc
