#pragma once
// Reading verdicts back from the report's own lines, so the command line's
// judgement is held against what the report says rather than against itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "slab_calc/calculate_slab.h"
#include "slab_calc/report.h"
#include "slab_design/key_figures.h"
#include "support/worked_example.h"
#include "slab_design/verdicts.h"

namespace slab::testing {

// A text only the passing line of a check holds, and one only its failing line holds.
struct VerdictLines {
  slab::design::Check check;
  const char* pass;
  const char* fail;
};

inline constexpr std::array<VerdictLines, slab::design::kCheckCount> kVerdictLines = {{
    {slab::design::Check::ConstructionTopFibre, " < fWsc = ", " >= fWsc = "},
    {slab::design::Check::ConstructionBottomFibre, " < fWst = ", " >= fWst = "},
    {slab::design::Check::ConstructionDeflection, "v<[v], 满足挠度设计要求", "v>[v], 不满足挠度设计要求★★★"},
    {slab::design::Check::Capacity, ", 满足承载力要求", ", 不满足承载力要求★★★"},
    {slab::design::Check::ConcreteStress, "s1<fc, 满足规范要求", "s1>fc, 不满足规范要求★★★"},
    {slab::design::Check::DeckStress, "s2<fa, 满足规范要求", "s2>fa, 不满足规范要求★★★"},
    {slab::design::Check::UseDeflection, "v<[v], 使用阶段挠度满足规范要求", "v>[v], 使用阶段挠度不满足规范要求★★★"},
}};

// The section-type line that carries stars without being a verdict.
inline constexpr const char* kSecondTypeLine = "Ap*f>a1*fc*B*hc, 应按第二类截面进行验算★★★";

inline std::size_t CountContaining(const std::vector<std::string>& lines, const std::string& part) {
  return static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// The verdict of `check` as the report writes it: its passing line, its
// failing line, or neither.
inline slab::design::Verdict VerdictInReport(const std::vector<std::string>& lines, const VerdictLines& v) {
  const std::size_t passes = CountContaining(lines, v.pass), fails = CountContaining(lines, v.fail);
  if (passes == 1 && fails == 0) return slab::design::Verdict::Pass;
  if (passes == 0 && fails == 1) return slab::design::Verdict::Fail;
  if (passes == 0 && fails == 0) return slab::design::Verdict::None;
  ADD_FAILURE() << "the report writes " << passes << " passing and " << fails << " failing lines for " << v.pass;
  return slab::design::Verdict::None;
}

// The first failing verdict line of the report: a line with stars other than
// the section type's.
inline std::string FirstStarredVerdict(const std::vector<std::string>& lines) {
  for (const std::string& l : lines) {
    if (l.find("★★★") != std::string::npos && l != kSecondTypeLine) return l;
  }
  return "";
}

// Where each figure stands in the report: the line it is printed on, found by
// the text before it, and which such line (the two stages share the moment's).
struct FigureLine {
  slab::design::Figure figure;
  std::string before, after;
  int occurrence = 0;
};

inline const std::vector<FigureLine> kFigureLines = {
    {slab::design::Figure::ConstructionM, "M=(1/8)*(g1+q1)*l*l=", " kNm", 0},
    {slab::design::Figure::ConstructionFWsc, "fWsc = ", " (kNm)"},
    {slab::design::Figure::ConstructionFWst, "fWst = ", " (kNm)"},
    {slab::design::Figure::ConstructionV, "v=5(qk+gk)*L^4/(384*Es*Is)=", " mm"},
    {slab::design::Figure::ConstructionVlim, "[v]=min(l/180,20)=", " mm"},
    {slab::design::Figure::UseM, "M=(1/8)*(g1+q1)*l*l=", " kNm", 1},
    {slab::design::Figure::UseS1, "s1=M2/Woc=", " MPa"},
    {slab::design::Figure::UseS2, "s2=M3/Wst+aE*M2/W01=", " MPa"},
    {slab::design::Figure::UseV, "v=(5/384)*(qk*L^4/Bs+gk*L^4/Bl)=", " mm"},
    {slab::design::Figure::UseVlim, "[v]=L/360=", " mm"},
};

// The text between `before` and `after` on the occurrence-th line holding `before`.
inline std::string PrintedFigure(const std::vector<std::string>& lines, const std::string& before,
                                 const std::string& after, int occurrence) {
  for (const std::string& l : lines) {
    const std::size_t at = l.find(before);
    if (at == std::string::npos || occurrence-- > 0) continue;
    const std::size_t start = at + before.size();
    return l.substr(start, l.find(after, start) - start);
  }
  return "<not in the report>";
}

// Mu as the report prints it, on the line of its section type.
inline std::string PrintedMu(const std::vector<std::string>& lines) {
  const std::string first_type = PrintedFigure(lines, "0.8*a1*fc*x*B*yp=", " kNm", 0);
  if (first_type != "<not in the report>") return first_type;
  return PrintedFigure(lines, "0.8*(a1*fc*hc*B*yp1+Ap2*f*yp2)=", " kNm", 0);
}

// The report of `texts`, its lines as written.
inline std::vector<std::string> ReportLines(const slab::calc::BoxTexts& texts,
                                            const slab::calc::DecimalSeparator& sep = {}) {
  slab::calc::StringListReport report;
  slab::calc::CalculateSlab(texts, report, sep);
  return report.lines();
}

// The worked example (the window's defaults with Is = 100) with some inputs
// changed.
inline slab::calc::BoxTexts WorkedExample(
    std::initializer_list<std::pair<slab::calc::Input, const char*>> changes = {}) {
  slab::calc::BoxTexts texts = slab::testing::WorkedExampleTexts();
  for (const auto& [input, text] : changes) texts[slab::calc::Index(input)] = text;
  return texts;
}

}  // namespace slab::testing
