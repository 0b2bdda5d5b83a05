#pragma once
#include <array>
#include <string>
#include <string_view>

#include "slab_calc/slab_input.h"

namespace slab::calc {

// How an input is labelled, in the window and on the calculation sheet:
// "压型钢板宽度B1(mm)" is the name "压型钢板宽度", the symbol as shown "B1"
// and the unit "mm" (InputUnit). The span's label shows no symbol.
struct InputName {
  std::string_view name;
  std::string_view shown_symbol;
};

// In the order of Input.
extern const std::array<InputName, kInputCount> kInputNames;

// The label's whole text.
std::string LabelText(Input input);

}  // namespace slab::calc
