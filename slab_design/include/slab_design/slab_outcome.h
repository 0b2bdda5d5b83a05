#pragma once
#include <optional>
#include <string>

#include "slab_calc/calculate_slab.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_error.h"
#include "slab_calc/slab_input.h"
#include "slab_design/verdicts.h"

namespace slab::design {

// One slab calculated and judged, or the reason it could not be.
struct SlabOutcome {
  std::optional<slab::calc::SlabResults> results;  // empty when the calculation stopped
  std::string error;                         // then the error box's text
  Verdicts verdicts;

  bool Passes() const { return results && verdicts.AllPass(); }
};

// The verdicts of a calculation that ran to the end.
SlabOutcome Judged(slab::calc::SlabResults results);
// A calculation that stopped: the error box's text of `e`.
SlabOutcome Stopped(const slab::calc::SlabError& e);

// CalculateSlab on `texts` with the report discarded: what a search, a table
// or a batch needs of one slab, decided exactly as the report decides it.
SlabOutcome EvaluateSlab(const slab::calc::BoxTexts& texts, const slab::calc::DecimalSeparator& sep,
                         slab::calc::LoadFactors factors = slab::calc::kDefaultLoadFactors);

}  // namespace slab::design
