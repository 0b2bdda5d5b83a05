/*
 * Keeps the label parts of the input boxes and joins them into the text shown.
 */
#include "calc_sheet/input_labels.h"

namespace sheet {

// Looked up by slab::Index, so a row's position must match its input's.
const std::array<InputLabel, slab::kInputCount> kInputLabels = {{
    {"压型钢板宽度", "B1", "mm"},
    {"压型钢板宽度", "B2", "mm"},
    {"压型钢板宽度", "B3", "mm"},
    {"压型钢板高度", "hs", "mm"},
    {"混凝土板厚度", "hc", "mm"},
    {"压型钢板厚度", "TK", "mm"},
    {"楼板跨度", "", "m"},
    {"附加恒载", "SDL", "kN/m2"},
    {"施工活荷载", "CONS", "kN/m2"},
    {"使用活载", "LIVE", "kN/m2"},
    {"钢板屈服强度", "fa", "MPa"},
    {"混凝土抗压强度", "fc", "MPa"},
    {"混凝土弹性模量", "Ec", "MPa"},
    {"每米压板惯性矩", "Is", "cm4/m"},
}};

// The span's empty symbol gives "楼板跨度(m)".
std::string LabelText(slab::Input input) {
  const InputLabel& l = kInputLabels[slab::Index(input)];
  std::string text(l.name);
  text += l.shown_symbol;
  text += '(';
  text += l.unit;
  text += ')';
  return text;
}

}  // namespace sheet
