#pragma once
#include <QRect>
#include <QString>
#include <array>

#include "slab_calc/slab_input.h"

namespace slabui {

// One input box with its label, positions within its group box.
struct InputBoxLayout {
  slab::Input input;
  int group;  // 1, 2: GroupBox1, GroupBox2
  QRect edit;
  QRect label;
  const char* label_text;
};

inline constexpr int kEditWidth = 87;
inline constexpr int kEditHeight = 22;
inline constexpr int kLabelHeight = 14;

// In tab order within each group; Edit14 sits in the section group.
inline const std::array<InputBoxLayout, slab::kInputCount> kInputBoxes = {{
    {slab::Input::B1, 1, {164, 17, kEditWidth, kEditHeight}, {34, 26, 109, kLabelHeight}, "压型钢板宽度B1(mm)"},
    {slab::Input::B2, 1, {164, 43, kEditWidth, kEditHeight}, {34, 52, 109, kLabelHeight}, "压型钢板宽度B2(mm)"},
    {slab::Input::B3, 1, {164, 69, kEditWidth, kEditHeight}, {34, 78, 109, kLabelHeight}, "压型钢板宽度B3(mm)"},
    {slab::Input::hs, 1, {164, 95, kEditWidth, kEditHeight}, {34, 103, 108, kLabelHeight}, "压型钢板高度hs(mm)"},
    {slab::Input::hc, 1, {164, 121, kEditWidth, kEditHeight}, {34, 129, 108, kLabelHeight}, "混凝土板厚度hc(mm)"},
    {slab::Input::TK, 1, {164, 146, kEditWidth, kEditHeight}, {34, 155, 109, kLabelHeight}, "压型钢板厚度TK(mm)"},
    {slab::Input::L, 1, {164, 172, kEditWidth, kEditHeight}, {86, 181, 64, kLabelHeight}, "楼板跨度(m)"},
    {slab::Input::Is, 1, {164, 198, kEditWidth, kEditHeight}, {17, 207, 133, kLabelHeight}, "每米压板惯性矩Is(cm4/m)"},
    {slab::Input::SDL, 2, {164, 17, kEditWidth, kEditHeight}, {43, 26, 105, kLabelHeight}, "附加恒载SDL(kN/m2)"},
    {slab::Input::CONS, 2, {164, 43, kEditWidth, kEditHeight}, {17, 52, 126, kLabelHeight}, "施工活荷载CONS(kN/m2)"},
    {slab::Input::LIVE, 2, {164, 69, kEditWidth, kEditHeight}, {34, 78, 107, kLabelHeight}, "使用活载LIVE(kN/m2)"},
    {slab::Input::fa, 2, {164, 95, kEditWidth, kEditHeight}, {34, 103, 110, kLabelHeight}, "钢板屈服强度fa(MPa)"},
    {slab::Input::fc, 2, {164, 121, kEditWidth, kEditHeight}, {26, 129, 122, kLabelHeight}, "混凝土抗压强度fc(MPa)"},
    {slab::Input::Ec, 2, {164, 146, kEditWidth, kEditHeight}, {26, 155, 124, kLabelHeight}, "混凝土弹性模量Ec(MPa)"},
}};

}  // namespace slabui
