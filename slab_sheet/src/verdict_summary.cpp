/*
 * Turns slab results into the rows of a verdict table and the sentences around it.
 * SummarizeVerdicts builds one row per check, and Overall then draws the conclusion from those
 * rows alone plus a notice flag. HasSecondTypeNotice finds such a notice by reading the lines of a
 * report.
 */
#include "slab_sheet/verdict_summary.h"

#include "slab_design/key_figures.h"
#include "slab_calc/format_report_line.h"
#include "sheet_units.h"

namespace slab::sheet {
namespace {

const char* VerdictWords(slab::design::Verdict v) {
  switch (v) {
    case slab::design::Verdict::Pass:
      return kPassText;
    case slab::design::Verdict::Fail:
      return kFailText;
    case slab::design::Verdict::None:
      break;
  }
  return kNoVerdictText;
}

// Keeps the order of the rows and puts the separator only between names. An empty result means no
// row has that verdict, which is how Overall tests for one.
std::string JoinNames(const std::vector<SummaryRow>& rows, slab::design::Verdict which) {
  std::string names;
  for (const SummaryRow& row : rows) {
    if (row.verdict != which) continue;
    if (!names.empty()) names += "、";
    names += row.name;
  }
  return names;
}

// The figure the report prints for the limit, or the strength as entered,
// printed like the stresses it bounds; "—" where the section has none.
void SetLimit(SummaryRow& row, const slab::design::CheckInfo& info, const slab::calc::SlabResults& r,
              const std::array<std::string, slab::design::kFigureCount>& figures,
              const slab::calc::DecimalSeparator& sep) {
  if (const auto* strength = std::get_if<slab::design::Strength>(&info.limit)) {
    const slab::design::StrengthInfo s = slab::design::Info(*strength);
    row.limit_label = s.label;
    // A strength is formatted here with its own directive. The limit is dereferenced without a
    // test, so LimitValue must hold a value for every check bounded by a strength.
    row.limit = slab::calc::FormatReportLine(s.directive, {*slab::design::LimitValue(info.check, r)}, sep);
    return;
  }
  const slab::design::Figure f = std::get<slab::design::Figure>(info.limit);
  row.limit_label = slab::design::Info(f).label;
  // LimitValue only decides whether there is a limit to show; the text itself comes from the
  // figures already formatted.
  row.limit = slab::design::LimitValue(info.check, r) ? figures[static_cast<std::size_t>(f)] : kNoRatioText;
}

}  // namespace

std::vector<SummaryRow> SummarizeVerdicts(const slab::calc::SlabResults& r, const slab::calc::DecimalSeparator& sep) {
  // Formatted and judged once for all rows; the figures are indexed by the enum's numeric value,
  // so the array must keep the order of Figure.
  const auto figures = slab::design::FormatKeyFigures(r, sep);
  const slab::design::Verdicts verdicts = slab::design::JudgeSlab(r);
  std::vector<SummaryRow> rows;
  for (const slab::design::CheckInfo& info : slab::design::kCheckTable) {
    const slab::design::FigureInfo& acting = slab::design::Info(info.acting);
    SummaryRow row;
    row.check = info.check;
    row.name = info.zh;
    row.acting_label = acting.label;
    row.acting = figures[static_cast<std::size_t>(info.acting)];
    row.unit = SheetUnit(acting.unit);
    row.ratio = slab::design::CheckRatio(r, info.check);
    // The ratio is optional, and its text falls back to the placeholder when it is missing.
    row.ratio_text = row.ratio ? slab::calc::FormatReportLine(kRatioDirective, {*row.ratio}, sep) : kNoRatioText;
    row.verdict = verdicts[info.check];
    row.verdict_text = VerdictWords(row.verdict);
    SetLimit(row, info, r, figures, sep);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Failures take precedence: one failing row gives false and names only the failing checks, leaving
// out undecided rows and the notice. Without failures the flag is true even when some rows have no
// verdict, and the sentence then names those.
OverallVerdict Overall(const std::vector<SummaryRow>& rows, bool second_type_notice) {
  const std::string failing = JoinNames(rows, slab::design::Verdict::Fail);
  if (!failing.empty()) return {false, "结论：不满足设计要求★★★（" + failing + "）"};
  const std::string notice = second_type_notice ? kNoticeIsNoFailure : "";
  const std::string open = JoinNames(rows, slab::design::Verdict::None);
  if (!open.empty()) return {true, "结论：无不满足项；" + open + "两值相等，报告未下结论" + notice};
  return {true, "结论：各项验算均满足设计要求" + notice};
}

// The text for the second type includes the case of equality.
std::string SectionTypeText(const slab::calc::SlabResults& r) {
  if (r.strength.FirstType()) {
    return "使用阶段截面类型：第一类截面（Ap·f < α1·fc·B·hc，塑性中和轴在压型钢板顶面以上的混凝土内）";
  }
  return "使用阶段截面类型：第二类截面（Ap·f ≥ α1·fc·B·hc，塑性中和轴在压型钢板内）";
}

bool HasSecondTypeNotice(const std::vector<std::string>& report) {
  const std::string_view end = kSecondTypeLineEnd;
  for (const std::string& line : report) {
    // Tests whether the line ends with the marker. The length is compared first because the
    // subtraction is unsigned and would wrap for a shorter line.
    if (line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0) return true;
  }
  return false;
}

}  // namespace slab::sheet
