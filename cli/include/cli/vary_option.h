#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"
#include "slab_design/span_table.h"

namespace slab::cli {

// --vary=LIVE:2,3.5,5: one input and the texts it takes in turn.
using VaryOption = slab::design::VariedInput;

// Reads NAME:V1,V2,... NAME is an input symbol other than L; each value must
// read as a number with the decimal separator `sep`. The values are separated
// by ';', or also by ',' unless ',' is the decimal separator ("LIVE:2;3,5").
// Throws std::invalid_argument with the reason.
VaryOption ParseVaryOption(std::string_view text, const slab::calc::DecimalSeparator& sep);

}  // namespace slab::cli
