#include "slab_design/span_table.h"

namespace slabdesign {

std::vector<SpanTableRow> BuildSpanTable(const std::vector<ModelSlab>& models, const VariedInput& vary,
                                         const slab::DecimalSeparator& sep) {
  std::vector<SpanTableRow> rows;
  rows.reserve(models.size() * vary.values.size());
  for (const ModelSlab& m : models) {
    for (const std::string& value : vary.values) {
      slab::BoxTexts texts = m.texts;
      texts[slab::Index(vary.input)] = value;
      rows.push_back({m.model, value, LongestSpan(texts, sep)});
    }
  }
  return rows;
}

}  // namespace slabdesign
