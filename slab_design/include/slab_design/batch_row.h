#pragma once
#include <array>
#include <optional>
#include <string>

#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"
#include "slab_design/slab_outcome.h"
#include "slab_design/title_block.h"

namespace slab::design {

// One slab of a batch.
struct BatchRow {
  int line = 0;       // where its record starts
  std::string id;     // its id cell, or its line number when it has none
  std::string model;  // empty: no model
  // The cells it gives; a cell left blank gives nothing, so the input keeps
  // its default or its model's text.
  std::array<std::optional<std::string>, slab::calc::kInputCount> inputs;
  // The load_factors cell as written ("gb55001"); nothing: the run's choice.
  std::optional<std::string> load_factors;
  // The title block's cells, for the sheet; a batch prints none of them.
  TitleBlock title;
};

// The row's cells written over `start`, the texts before the row: the
// design-time texts with its model's deck texts.
slab::calc::BoxTexts RowTexts(const BatchRow& row, slab::calc::BoxTexts start);

// The factors the row's load_factors cell names, `run` (the batch's own
// choice) when it has none or an empty one. Throws slab::calc::SlabError for
// a cell naming neither set.
slab::calc::LoadFactors RowLoadFactors(const BatchRow& row, slab::calc::LoadFactors run);

// RowTexts calculated with the row's factors and judged; an unknown
// load_factors cell is the row's error.
SlabOutcome EvaluateBatchRow(const BatchRow& row, slab::calc::BoxTexts start, const slab::calc::DecimalSeparator& sep,
                             slab::calc::LoadFactors run = slab::calc::kDefaultLoadFactors);

}  // namespace slab::design
