#pragma once
#include <array>
#include <string>
#include <string_view>

#include "slab_sheet/sheet.h"

namespace slab::sheet {

// The headings and column titles both writers print, in the sheet's order.
inline constexpr const char* kBasisHeading = "一、计算依据";
inline constexpr const char* kDiagramCaption = "计算简图：简支单向板，均布荷载 g + q，计算跨度 L";
inline constexpr const char* kInputsHeading = "二、输入数据";
inline constexpr const char* kSketchHeading = "三、截面示意（一个波距，按比例绘制）";
inline constexpr const char* kSummaryHeading = "四、验算结果汇总";
inline constexpr const char* kChartHeading = "五、验算比值随跨度变化（作用/抗力）";
inline constexpr const char* kReportHeading = "六、计算过程";
inline constexpr const char* kLegendHeading = "符号说明（计算过程所用）：";

inline constexpr std::array<const char*, 4> kInputColumns = {"名称", "符号", "单位", "输入值"};
inline constexpr std::array<const char*, 5> kSummaryColumns = {"验算项目", "作用", "抗力/限值", "比值",
                                                               "结论"};

// Where the report writes one symbol for two quantities, or a plain-text
// name for a Greek one.
inline constexpr std::array<const char*, 4> kSymbolLegend = {
    "x：塑性计算中为混凝土受压区高度 xp = Ap·f/(α1·fc·B)；弹性计算中为弹性中和轴至板顶的距离 xe；"
    "Wst = Is/(hs−x) 中为压型钢板形心至其顶面的距离 xc。",
    "Is：输入值为每米宽度压型钢板的惯性矩（cm⁴/m）；计算过程公式中的 Is 为一个波距宽度 B 内的惯性矩 ISX（mm⁴）。",
    "g1k、q1k、g1、q1、M、[v]：施工阶段与使用阶段用同一符号，数值各按本阶段计算。",
    "a1 即 α1；aE 即钢与混凝土弹性模量之比 αE = Es/Ec；s1、s2 即应力 σ1、σ2。",
};

inline constexpr const char* kUserDefinedSection = "用户自定义截面";

// The deck's catalogue model, or that its section was typed by the user.
inline std::string ModelName(const Sheet& s) { return s.model.empty() ? kUserDefinedSection : s.model; }
inline std::string ProgramLine(const Sheet& s) { return "程序：" + s.program + " " + s.version; }

// "M = 0.79 kN·m"
inline std::string Side(const std::string& label, const std::string& value, const std::string& unit) {
  return value == kNoRatioText ? value : label + " = " + value + " " + unit;
}

}  // namespace slab::sheet
