/*
 * Turns the slab's results into one summary row per entry of kCheckTable and a closing sentence
 * for them all. Figures are formatted once by FormatKeyFigures and verdicts come from JudgeSlab;
 * each row picks its own from these by check or figure. Overall works from the finished rows
 * alone, so the sentence agrees with the table.
 */
#include "calc_sheet/verdict_summary.h"

#include "slab_design/key_figures.h"
#include "slab_calc/format_report_line.h"

namespace sheet {
namespace {

constexpr const char* kRatioDirective = "%0.3f";

// None leaves the switch and gets the text for no verdict.
const char* VerdictWords(slabdesign::Verdict v) {
  switch (v) {
    case slabdesign::Verdict::Pass:
      return kPassText;
    case slabdesign::Verdict::Fail:
      return kFailText;
    case slabdesign::Verdict::None:
      break;
  }
  return kNoVerdictText;
}

// Names keep the order of the rows; an empty string means that no row has this verdict, which
// Overall relies on.
std::string JoinNames(const std::vector<SummaryRow>& rows, slabdesign::Verdict which) {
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
void SetLimit(SummaryRow& row, const slabdesign::CheckInfo& info, const slab::SlabResults& r,
              const std::array<std::string, slabdesign::kFigureCount>& figures, const slab::DecimalSeparator& sep) {
  // A limit is either a material strength or a figure of the report. A strength is formatted here
  // with its own directive, and its LimitValue is dereferenced, so it must exist; a figure may
  // have no value and then shows kNoRatioText.
  if (const auto* strength = std::get_if<slabdesign::Strength>(&info.limit)) {
    const slabdesign::StrengthInfo s = slabdesign::Info(*strength);
    row.limit_label = s.label;
    row.limit = slab::FormatReportLine(s.directive, {*slabdesign::LimitValue(info.check, r)}, sep);
    return;
  }
  const slabdesign::Figure f = std::get<slabdesign::Figure>(info.limit);
  row.limit_label = slabdesign::Info(f).label;
  row.limit = slabdesign::LimitValue(info.check, r) ? figures[static_cast<std::size_t>(f)] : kNoRatioText;
}

}  // namespace

std::vector<SummaryRow> SummarizeVerdicts(const slab::SlabResults& r, const slab::DecimalSeparator& sep) {
  const auto figures = slabdesign::FormatKeyFigures(r, sep);
  const slabdesign::Verdicts verdicts = slabdesign::JudgeSlab(r);
  std::vector<SummaryRow> rows;
  for (const slabdesign::CheckInfo& info : slabdesign::kCheckTable) {
    const slabdesign::FigureInfo& acting = slabdesign::Info(info.acting);
    SummaryRow row;
    row.check = info.check;
    row.name = info.zh;
    row.acting_label = acting.label;
    row.acting = figures[static_cast<std::size_t>(info.acting)];
    row.unit = acting.unit;
    row.ratio = slabdesign::CheckRatio(r, info.check);
    // A check without a ratio keeps its row and shows kNoRatioText instead of a number.
    row.ratio_text = row.ratio ? slab::FormatReportLine(kRatioDirective, {*row.ratio}, sep) : kNoRatioText;
    row.verdict = verdicts[info.check];
    row.verdict_text = VerdictWords(row.verdict);
    SetLimit(row, info, r, figures, sep);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Failures come first: with one failing and one undecided check, only the failing one is named and
// the flag is false. Undecided checks alone leave the flag true but are named in the sentence.
OverallVerdict Overall(const std::vector<SummaryRow>& rows) {
  const std::string failing = JoinNames(rows, slabdesign::Verdict::Fail);
  if (!failing.empty()) return {false, "结论：不满足设计要求★★★（" + failing + "）"};
  const std::string open = JoinNames(rows, slabdesign::Verdict::None);
  if (!open.empty()) return {true, "结论：无不满足项；" + open + "两值相等，报告未下结论"};
  return {true, "结论：各项验算均满足设计要求"};
}

}  // namespace sheet
