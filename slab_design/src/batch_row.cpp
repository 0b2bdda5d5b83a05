/*
 * Evaluates one row of a batch: the row's cells are laid over a starting set of texts, its load
 * factors replace the run's, and the slab is then calculated.
 */
#include "slab_design/batch_row.h"

namespace slab::design {

slab::calc::BoxTexts RowTexts(const BatchRow& row, slab::calc::BoxTexts start) {
  for (std::size_t i = 0; i < slab::calc::kInputCount; ++i) {
    // A cell given as empty text still replaces the starting text; only an absent one keeps it.
    if (row.inputs[i]) start[i] = *row.inputs[i];
  }
  return start;
}

slab::calc::LoadFactors RowLoadFactors(const BatchRow& row, slab::calc::LoadFactors run) {
  if (!row.load_factors || row.load_factors->empty()) return run;
  return slab::calc::LoadFactorsFromText(*row.load_factors);
}

SlabOutcome EvaluateBatchRow(const BatchRow& row, slab::calc::BoxTexts start, const slab::calc::DecimalSeparator& sep,
                             slab::calc::LoadFactors run) {
  slab::calc::LoadFactors factors;
  try {
    factors = RowLoadFactors(row, run);
  } catch (const slab::calc::SlabError& e) {
    return Stopped(e);
  }
  return EvaluateSlab(RowTexts(row, std::move(start)), sep, factors);
}

}  // namespace slab::design
