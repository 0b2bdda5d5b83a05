#include "slab_design/batch_row.h"

namespace slabdesign {

slab::BoxTexts RowTexts(const BatchRow& row, slab::BoxTexts start) {
  for (std::size_t i = 0; i < slab::kInputCount; ++i) {
    if (row.inputs[i]) start[i] = *row.inputs[i];
  }
  return start;
}

SlabOutcome EvaluateBatchRow(const BatchRow& row, slab::BoxTexts start, const slab::DecimalSeparator& sep) {
  return EvaluateSlab(RowTexts(row, std::move(start)), sep);
}

}  // namespace slabdesign
