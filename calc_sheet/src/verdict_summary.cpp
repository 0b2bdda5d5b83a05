#include "calc_sheet/verdict_summary.h"

#include <cmath>

#include "slab_design/key_figures.h"
#include "slab_calc/format_report_line.h"

namespace sheet {
namespace {

using slabdesign::Check;
using slabdesign::Figure;

// What each check compares, by the report's own figures; the use-stage
// strengths are inputs the report prints only rounded to whole numbers, so
// they are printed like the stresses they bound.
struct CheckTerms {
  Figure acting;
  std::optional<Figure> limit;  // empty: the strength input below
  const char* acting_label;
  const char* limit_label;
  const char* unit;
};

constexpr std::array<CheckTerms, slabdesign::kCheckCount> kTerms = {{
    {Figure::ConstructionM, Figure::ConstructionFWsc, "M", "fWsc", "kNm"},
    {Figure::ConstructionM, Figure::ConstructionFWst, "M", "fWst", "kNm"},
    {Figure::ConstructionV, Figure::ConstructionVlim, "v", "[v]", "mm"},
    {Figure::UseM, Figure::UseMu, "M", "Mu", "kNm"},
    {Figure::UseS1, std::nullopt, "s1", "fc", "MPa"},
    {Figure::UseS2, std::nullopt, "s2", "fa", "MPa"},
    {Figure::UseV, Figure::UseVlim, "v", "[v]", "mm"},
}};

constexpr const char* kStressDirective = "%0.2f";
constexpr const char* kRatioDirective = "%0.3f";

std::size_t FigureIndex(Figure f) { return static_cast<std::size_t>(f); }

bool HasResistance(const slab::SlabResults& r, Check check) {
  return check != Check::Capacity || r.strength.FirstType() || r.strength.second_type.has_value();
}

std::optional<double> Quotient(double acting, double limit) {
  if (limit == 0) return std::nullopt;
  const double q = acting / limit;
  if (!std::isfinite(q)) return std::nullopt;
  return q;
}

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

std::string JoinNames(const std::vector<SummaryRow>& rows, slabdesign::Verdict which) {
  std::string names;
  for (const SummaryRow& row : rows) {
    if (row.verdict != which) continue;
    if (!names.empty()) names += "、";
    names += row.name;
  }
  return names;
}

}  // namespace

std::optional<double> CheckRatio(const slab::SlabResults& r, Check check) {
  const slab::ConstructionCheck& c = r.construction;
  const slab::UseStageStrength& u = r.strength;
  switch (check) {
    case Check::ConstructionTopFibre:
      return Quotient(c.M, c.fWsc);
    case Check::ConstructionBottomFibre:
      return Quotient(c.M, c.fWst);
    case Check::ConstructionDeflection:
      return Quotient(c.v, c.vlim);
    case Check::Capacity:
      if (u.FirstType()) return Quotient(u.M, u.Mu);
      return u.second_type ? Quotient(u.M, u.second_type->Mu) : std::nullopt;
    case Check::ConcreteStress:
      return Quotient(u.s1, r.input.fc);
    case Check::DeckStress:
      return Quotient(u.s2, r.input.fa);
    case Check::UseDeflection:
      return Quotient(r.deflection.v, r.deflection.vlim);
  }
  return std::nullopt;
}

std::vector<SummaryRow> SummarizeVerdicts(const slab::SlabResults& r, const slab::DecimalSeparator& sep) {
  const auto figures = slabdesign::FormatKeyFigures(r, sep);
  const slabdesign::Verdicts verdicts = slabdesign::JudgeSlab(r);
  std::vector<SummaryRow> rows;
  for (const Check check : slabdesign::kChecks) {
    const CheckTerms& t = kTerms[static_cast<std::size_t>(check)];
    SummaryRow row;
    row.check = check;
    row.name = slabdesign::CheckNameZh(check);
    row.acting_label = t.acting_label;
    row.acting = figures[FigureIndex(t.acting)];
    row.limit_label = t.limit_label;
    if (!HasResistance(r, check)) {
      row.limit = kNoRatioText;
    } else if (t.limit) {
      row.limit = figures[FigureIndex(*t.limit)];
    } else {
      const double strength = check == Check::ConcreteStress ? r.input.fc : r.input.fa;
      row.limit = slab::FormatReportLine(kStressDirective, {strength}, sep);
    }
    row.unit = t.unit;
    row.ratio = CheckRatio(r, check);
    row.ratio_text = row.ratio ? slab::FormatReportLine(kRatioDirective, {*row.ratio}, sep) : kNoRatioText;
    row.verdict = verdicts[check];
    row.verdict_text = VerdictWords(row.verdict);
    rows.push_back(std::move(row));
  }
  return rows;
}

OverallVerdict Overall(const std::vector<SummaryRow>& rows) {
  const std::string failing = JoinNames(rows, slabdesign::Verdict::Fail);
  if (!failing.empty()) return {false, "结论：不满足设计要求★★★（" + failing + "）"};
  const std::string open = JoinNames(rows, slabdesign::Verdict::None);
  if (!open.empty()) return {true, "结论：无不满足项；" + open + "两值相等，报告未下结论"};
  return {true, "结论：各项验算均满足设计要求"};
}

}  // namespace sheet
