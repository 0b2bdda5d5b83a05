#pragma once
#include <array>
#include <string>

#include "slab_sheet/sheet.h"

namespace slab::sheet {

// The headings and column titles both writers print, in the sheet's order.
inline constexpr const char* kInputsHeading = "一、输入数据";
inline constexpr const char* kSketchHeading = "二、截面示意（一个波距，按比例绘制）";
inline constexpr const char* kSummaryHeading = "三、验算结果汇总";
inline constexpr const char* kChartHeading = "四、验算比值随跨度变化（作用/抗力）";
inline constexpr const char* kReportHeading = "五、计算过程";

inline constexpr std::array<const char*, 4> kInputColumns = {"名称", "符号", "单位", "输入值"};
inline constexpr std::array<const char*, 5> kSummaryColumns = {"验算项目", "作用", "抗力/限值", "比值",
                                                               "结论"};

// "型号：YX75-200-600" when a model is applied, else empty.
inline std::string ModelLine(const Sheet& s) { return s.model.empty() ? "" : "压型钢板型号：" + s.model; }
inline std::string DateLine(const Sheet& s) { return "日期：" + s.date + "　程序：" + s.program + " " + s.version; }

// "M = 0.79 kNm"
inline std::string Side(const std::string& label, const std::string& value, const std::string& unit) {
  return value == kNoRatioText ? value : label + " = " + value + " " + unit;
}

}  // namespace slab::sheet
