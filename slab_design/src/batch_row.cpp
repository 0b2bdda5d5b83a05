#include "slab_design/batch_row.h"

namespace slab::design {

slab::calc::BoxTexts RowTexts(const BatchRow& row, slab::calc::BoxTexts start) {
  for (std::size_t i = 0; i < slab::calc::kInputCount; ++i) {
    if (row.inputs[i]) start[i] = *row.inputs[i];
  }
  return start;
}

SlabOutcome EvaluateBatchRow(const BatchRow& row, slab::calc::BoxTexts start, const slab::calc::DecimalSeparator& sep) {
  return EvaluateSlab(RowTexts(row, std::move(start)), sep);
}

}  // namespace slab::design
