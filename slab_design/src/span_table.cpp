/*
 * Runs one span search for each pair of model and value. The value varies fastest, so two models
 * and three values give six rows, the first three for the first model.
 */
#include "slab_design/span_table.h"

namespace slab::design {

std::vector<SpanTableRow> BuildSpanTable(const std::vector<ModelSlab>& models, const VariedInput& vary,
                                         const slab::calc::DecimalSeparator& sep, slab::calc::LoadFactors factors) {
  std::vector<SpanTableRow> rows;
  rows.reserve(models.size() * vary.values.size());
  for (const ModelSlab& m : models) {
    for (const std::string& value : vary.values) {
      slab::calc::BoxTexts texts = m.texts;
      texts[slab::calc::Index(vary.input)] = value;
      rows.push_back({m.model, value, LongestSpan(texts, sep, factors)});
    }
  }
  return rows;
}

}  // namespace slab::design
