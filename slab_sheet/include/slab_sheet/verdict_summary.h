#pragma once
#include <optional>
#include <string>
#include <vector>

#include "slab_design/checks.h"
#include "slab_design/verdicts.h"
#include "slab_calc/calculate_slab.h"
#include "slab_calc/decimal_separator.h"

namespace slab::sheet {

// One verdict of the report: what acts, what resists, their ratio and the
// verdict the report writes.
struct SummaryRow {
  slab::design::Check check;
  std::string name;          // "施工阶段挠度"
  std::string acting_label;  // "M", "v", "s1"
  std::string acting;        // printed as the report prints it
  std::string limit_label;   // "fWsc", "[v]", "Mu", "fc"
  std::string limit;         // "—" where the section has no resistance
  std::string unit;
  std::optional<double> ratio;  // acting / limit, from the stored doubles
  std::string ratio_text;       // "0.575", "—" where there is no ratio
  slab::design::Verdict verdict = slab::design::Verdict::None;
  std::string verdict_text;  // 满足, 不满足, or that the report gives none
};

struct OverallVerdict {
  bool passes = false;  // no verdict fails
  std::string text;
};

inline constexpr const char* kPassText = "满足";
inline constexpr const char* kFailText = "不满足";
inline constexpr const char* kNoVerdictText = "无结论（两值相等，报告不下结论）";
inline constexpr const char* kNoRatioText = "—";
// How a ratio is printed, the report's way.
inline constexpr const char* kRatioDirective = "%0.3f";

// One row per check, in report order.
std::vector<SummaryRow> SummarizeVerdicts(const slab::calc::SlabResults& r, const slab::calc::DecimalSeparator& sep);

// The conclusion under the summary. With `second_type_notice` the report
// carries the second-type line's ★★★, which the conclusion explains rather
// than let a reader take it for a failed check.
OverallVerdict Overall(const std::vector<SummaryRow>& rows, bool second_type_notice = false);

// The end of the report's line that switches the capacity check to the
// second-type section; its ★★★ is a notice, not a verdict.
inline constexpr const char* kSecondTypeLineEnd = "应按第二类截面进行验算★★★";
bool HasSecondTypeNotice(const std::vector<std::string>& report);

inline constexpr const char* kNoticeIsNoFailure = "；计算过程中“应按第二类截面进行验算★★★”为截面类型提示，不是不满足项";
inline constexpr const char* kSecondTypeNotice =
    "注：受弯承载力按第二类截面计算。计算过程中“Ap*f>a1*fc*B*hc, 应按第二类截面进行验算★★★”一行的★★★"
    "只提示截面类型，不表示验算不满足；各项是否满足以上表“结论”列为准。";

// "使用阶段截面类型：第二类截面（…）", from the calculation's own comparison.
std::string SectionTypeText(const slab::calc::SlabResults& r);

}  // namespace slab::sheet
