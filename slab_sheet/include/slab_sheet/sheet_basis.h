#pragma once
#include <string>
#include <vector>

#include "slab_calc/calculate_slab.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"

namespace slab::sheet {

// What the calculation assumes, one item each, in the words of a 计算书's
// 计算依据: the model, the construction, the load factors and the code that
// sets them, the materials (with the grade a strength stands for) and the
// deflection limits. Values are quoted as typed; derived dimensions from the
// calculation's own doubles.
std::vector<std::string> BasisItems(const slab::calc::SlabResults& r, const slab::calc::BoxTexts& texts,
                                    const slab::calc::DecimalSeparator& sep);

// The text of a box without the blanks around it, as the sheet quotes it.
std::string Trimmed(const std::string& text);

}  // namespace slab::sheet
