#pragma once
#include <string>
#include <vector>

#include "cli/span_search.h"
#include "cli/vary_option.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"

namespace slabcli {

// The inputs of one deck model, its six deck boxes filled.
struct ModelSlab {
  std::string model;  // as shown
  slab::BoxTexts texts;
};

struct SpanTableRow {
  std::string model;
  std::string value;  // the varied input's text
  SpanResult result;
};

// The longest span of every model at every value of the varied input, model
// by model in the given order.
std::vector<SpanTableRow> BuildSpanTable(const std::vector<ModelSlab>& models, const VaryOption& vary,
                                         const slab::DecimalSeparator& sep);

}  // namespace slabcli
