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

OverallVerdict Overall(const std::vector<SummaryRow>& rows);

}  // namespace slab::sheet
