#pragma once
#include <array>
#include <string_view>

#include "slab_calc/slab_input.h"

namespace slab::calc {

// The unit each input is typed in, in the order of Input; the labels, the
// calculation sheet and the command line's tables all show these.
inline constexpr std::array<std::string_view, kInputCount> kInputUnits = {
    "mm", "mm", "mm", "mm", "mm", "mm", "m", "kN/m2", "kN/m2", "kN/m2", "MPa", "MPa", "MPa", "cm4/m"};

constexpr std::string_view InputUnit(Input input) { return kInputUnits[Index(input)]; }

}  // namespace slab::calc
