#pragma once
#include <array>
#include <string>
#include <string_view>

#include "slab_calc/slab_input.h"

namespace sheet {

// How the window labels an input box: "压型钢板宽度B1(mm)" is the name
// "压型钢板宽度", the symbol as shown "B1" and the unit "mm" (slab::InputUnit).
// The span's label shows no symbol.
struct InputLabel {
  std::string_view name;
  std::string_view shown_symbol;
};

// In the order of slab::Input.
extern const std::array<InputLabel, slab::kInputCount> kInputLabels;

// The label's whole text, as the window shows it.
std::string LabelText(slab::Input input);

}  // namespace sheet
