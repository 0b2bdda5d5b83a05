#include "slab_design/batch_row.h"

namespace slabdesign {

SlabOutcome EvaluateBatchRow(const BatchRow& row, slab::BoxTexts start, const slab::DecimalSeparator& sep) {
  for (std::size_t i = 0; i < slab::kInputCount; ++i) {
    if (row.inputs[i]) start[i] = *row.inputs[i];
  }
  return EvaluateSlab(start, sep);
}

}  // namespace slabdesign
