#include "slab_calc/input_labels.h"

#include "slab_calc/input_units.h"

namespace slab::calc {

const std::array<InputName, kInputCount> kInputNames = {{
    {"压型钢板宽度", "B1"},
    {"压型钢板宽度", "B2"},
    {"压型钢板宽度", "B3"},
    {"压型钢板高度", "hs"},
    {"混凝土板厚度", "hc"},
    {"压型钢板厚度", "TK"},
    {"楼板跨度", ""},
    {"附加恒载", "SDL"},
    {"施工活荷载", "CONS"},
    {"使用活载", "LIVE"},
    {"钢板屈服强度", "fa"},
    {"混凝土抗压强度", "fc"},
    {"混凝土弹性模量", "Ec"},
    {"每米压板惯性矩", "Is"},
}};

std::string LabelText(Input input) {
  const InputName& l = kInputNames[Index(input)];
  std::string text(l.name);
  text += l.shown_symbol;
  text += '(';
  text += InputUnit(input);
  text += ')';
  return text;
}

}  // namespace slab::calc
