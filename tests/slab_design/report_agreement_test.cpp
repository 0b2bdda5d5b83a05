// The verdicts and figures the new commands print, held against the lines of
// the report for the same inputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/report_lines.h"
#include "slab_design/key_figures.h"
#include "slab_design/verdicts.h"

namespace slab::design {
using namespace slab::testing;
namespace {

using slab::calc::Input;
using slab::design::Check;
using slab::design::Verdict;

// One parameter of the suite. The texts must be written with the decimal mark held in separator,
// since both the calculation and the report parse them with it.
struct Slab {
  const char* name;
  slab::calc::BoxTexts texts;
  const char* separator = ".";
};

// GoogleTest uses this to show the parameter in its messages; without it the struct would be
// dumped as raw bytes.
std::ostream& operator<<(std::ostream& os, const Slab& s) { return os << s.name; }

// The two second-type slabs differ only in span and straddle the longest passing one: with these
// inputs 3.31 m still passes, so 3.3 passes and 3.4 fails on capacity.
const Slab kSlabs[] = {
    {"WorkedExample", WorkedExample()},
    {"LongSpanFailsMostChecks", WorkedExample({{Input::L, "6"}})},
    // Zero span: the use-stage deflection equals its limit, so no row.
    {"ZeroSpan", WorkedExample({{Input::L, "0"}})},
    {"SecondTypeSectionPasses",
     WorkedExample({{Input::hc, "30"}, {Input::Is, "300"}, {Input::LIVE, "5"}, {Input::L, "3.3"}})},
    {"SecondTypeSectionFails",
     WorkedExample({{Input::hc, "30"}, {Input::Is, "300"}, {Input::LIVE, "5"}, {Input::L, "3.4"}})},
    {"NegativeStrengthAndLoads",
     WorkedExample(
         {{Input::fa, "-10"}, {Input::CONS, "-2.6"}, {Input::SDL, "-10"}, {Input::LIVE, "-10"}, {Input::L, "4"}})},
    {"CommaSeparator",
     WorkedExample({{Input::TK, "1,2"},
                    {Input::L, "3,6"},
                    {Input::SDL, "1,5"},
                    {Input::CONS, "1,5"},
                    {Input::LIVE, "2,5"},
                    {Input::fc, "11,9"}}),
     ","},
};

class ReportAgreementTest : public ::testing::TestWithParam<Slab> {
 protected:
  // Used for the report, the calculation and the figures alike, so that a test never parses with
  // one mark and prints with another.
  slab::calc::DecimalSeparator Separator() const { return slab::calc::DecimalSeparator(GetParam().separator); }
};

TEST_P(ReportAgreementTest, VerdictsAreTheReportsVerdicts) {
  const std::vector<std::string> lines = ReportLines(GetParam().texts, Separator());
  slab::calc::StringListReport unused;
  // The verdicts come from the returned numbers alone; the report text this call also produces
  // goes into a list that is not read.
  const slab::design::Verdicts verdicts =
      slab::design::JudgeSlab(slab::calc::CalculateSlab(GetParam().texts, unused, Separator()));
  for (const VerdictLines& v : kVerdictLines) {
    // The loop asserts on a single line, so the trace is what tells which check disagreed.
    SCOPED_TRACE(std::string(slab::design::CheckKey(v.check)));
    EXPECT_EQ(verdicts[v.check], VerdictInReport(lines, v));
  }
}

TEST_P(ReportAgreementTest, FiguresArePrintedAsTheReportPrintsThem) {
  const std::vector<std::string> lines = ReportLines(GetParam().texts, Separator());
  slab::calc::StringListReport unused;
  const slab::calc::SlabResults r = slab::calc::CalculateSlab(GetParam().texts, unused, Separator());
  const auto figures = slab::design::FormatKeyFigures(r, Separator());
  // The enum value of a figure is its index both in kFigures and in the formatted array, so the
  // orders of all three must stay in step.
  for (const FigureLine& f : kFigureLines) {
    SCOPED_TRACE(std::string(slab::design::kFigures[static_cast<std::size_t>(f.figure)].key));
    // Text is compared, not numbers, so a different rounding or decimal mark fails as well.
    EXPECT_EQ(figures[static_cast<std::size_t>(f.figure)], PrintedFigure(lines, f.before, f.after, f.occurrence));
  }
  // The resistance is printed on the section type's own line.
  EXPECT_EQ(figures[static_cast<std::size_t>(slab::design::Figure::UseMu)], PrintedMu(lines));
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Slabs, ReportAgreementTest, ::testing::ValuesIn(kSlabs),
                         [](const auto& info) { return std::string(info.param.name); });

// Exact equality, which the grid rarely meets: the construction stage fails
// on it, the use stage writes no row and so does not fail.
TEST(JudgeSlabTest, EqualityFailsInTheConstructionStageOnly) {
  slab::calc::StringListReport unused;
  slab::calc::SlabResults r = slab::calc::CalculateSlab(WorkedExample(), unused, slab::calc::DecimalSeparator());
  // The chained assignment puts the same double in all three, so the moment equals both fibre
  // resistances exactly, with no rounding between them.
  r.construction.M = r.construction.fWsc = r.construction.fWst = 1.5;
  r.construction.v = r.construction.vlim = 10;
  r.strength.M = r.strength.Mu;
  // The stresses are set to the strengths kept in the results' own input.
  r.strength.s1 = r.input.fc;
  r.strength.s2 = r.input.fa;
  r.deflection.v = r.deflection.vlim;
  const slab::design::Verdicts v = slab::design::JudgeSlab(r);
  EXPECT_EQ(v[Check::ConstructionTopFibre], Verdict::Fail);
  EXPECT_EQ(v[Check::ConstructionBottomFibre], Verdict::Fail);
  EXPECT_EQ(v[Check::ConstructionDeflection], Verdict::Fail);
  // Equality here gives None, which is distinct from Pass.
  for (const Check c : {Check::Capacity, Check::ConcreteStress, Check::DeckStress, Check::UseDeflection}) {
    EXPECT_EQ(v[c], Verdict::None) << slab::design::CheckKey(c);
  }
  // Three checks fail at once; the top fibre is the one reported.
  EXPECT_EQ(v.FirstFailure(), Check::ConstructionTopFibre);
}

// A second-type section is judged on its own resistance, not on the
// first type's Mu, which is never formed for it.
TEST(JudgeSlabTest, SecondTypeCapacityUsesItsOwnResistance) {
  slab::calc::StringListReport unused;
  slab::calc::SlabResults r = slab::calc::CalculateSlab(
      WorkedExample({{Input::hc, "30"}, {Input::Is, "300"}, {Input::LIVE, "5"}, {Input::L, "3.3"}}), unused,
      slab::calc::DecimalSeparator());
  // These are assertions that stop the test, because second_type is dereferenced below.
  ASSERT_FALSE(r.strength.FirstType());
  ASSERT_TRUE(r.strength.second_type);
  EXPECT_EQ(slab::design::JudgeSlab(r)[Check::Capacity], Verdict::Pass);
  // Only the moment is changed, and the results are judged again without recalculating: 0.1 %
  // above the resistance fails, exactly on it gives None.
  r.strength.M = r.strength.second_type->Mu * 1.001;
  EXPECT_EQ(slab::design::JudgeSlab(r)[Check::Capacity], Verdict::Fail);
  r.strength.M = r.strength.second_type->Mu;
  EXPECT_EQ(slab::design::JudgeSlab(r)[Check::Capacity], Verdict::None);
}

}  // namespace
}  // namespace slab::design
