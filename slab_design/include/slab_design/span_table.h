#pragma once
#include <string>
#include <vector>

#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"
#include "slab_design/span_search.h"

namespace slab::design {

// One input and the texts it takes in turn, the rows of a span table.
struct VariedInput {
  slab::calc::Input input = slab::calc::Input::LIVE;
  std::vector<std::string> values;
};

// The inputs of one deck model, its six deck boxes filled.
struct ModelSlab {
  std::string model;  // as shown
  slab::calc::BoxTexts texts;
};

struct SpanTableRow {
  std::string model;
  std::string value;  // the varied input's text
  SpanResult result;
};

// The longest span of every model at every value of the varied input, model
// by model in the given order.
std::vector<SpanTableRow> BuildSpanTable(const std::vector<ModelSlab>& models, const VariedInput& vary,
                                         const slab::calc::DecimalSeparator& sep,
                                         slab::calc::LoadFactors factors = slab::calc::kDefaultLoadFactors);

}  // namespace slab::design
