// The two steps of a calculation, and the report-free path that the span
// search takes through them: each must form the very doubles, and stop at
// the very fault, that CalculateSlab does.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/slab_test_support.h"

namespace slab::calc {
namespace {

using namespace slab::testing;

struct Outcome {
  std::optional<SlabResults> results;
  std::string error;
};

template <class F>
Outcome Catching(F f) {
  try {
    return {f(), ""};
  } catch (const SlabError& e) {
    return {std::nullopt, e.what()};
  }
}

// The quantities the verdicts compare, bit for bit.
void ExpectSameQuantities(const SlabResults& a, const SlabResults& b) {
  const ConstructionCheck &ca = a.construction, &cb = b.construction;
  EXPECT_EQ(a.input.L, b.input.L);
  for (auto [x, y] : {std::pair{ca.M, cb.M}, {ca.fWsc, cb.fWsc}, {ca.fWst, cb.fWst}, {ca.v, cb.v}, {ca.vlim, cb.vlim},
                      {a.strength.M, b.strength.M}, {a.strength.Mu, b.strength.Mu}, {a.strength.s1, b.strength.s1},
                      {a.strength.s2, b.strength.s2}, {a.deflection.v, b.deflection.v},
                      {a.deflection.vlim, b.deflection.vlim}}) {
    EXPECT_EQ(x, y);
  }
  ASSERT_EQ(a.strength.second_type.has_value(), b.strength.second_type.has_value());
  if (a.strength.second_type) {
    EXPECT_EQ(a.strength.second_type->Mu, b.strength.second_type->Mu);
  }
}

void ExpectSameOutcome(const Outcome& a, const Outcome& b) {
  EXPECT_EQ(a.error, b.error);
  ASSERT_EQ(a.results.has_value(), b.results.has_value());
  if (a.results) ExpectSameQuantities(*a.results, *b.results);
}

struct Slab {
  const char* name;
  BoxTexts texts;
};

const Slab kSlabs[] = {
    {"WorkedExample", WorkedExampleTexts()},
    {"LongSpan", With(WorkedExampleTexts(), {{Input::L, "6.5"}})},
    {"SecondType", With(WorkedExampleTexts(), {{Input::hc, "30"}, {Input::Is, "300"}, {Input::LIVE, "5"}})},
    {"NoSteelStopsInTheUseStage", With(WorkedExampleTexts(), {{Input::TK, "0"}})},
    {"HugeLoadOverflowsInTheUseStage", With(WorkedExampleTexts(), {{Input::LIVE, "1e306"}, {Input::L, "12"}})},
};

TEST(CalculationStepsTest, CheckingWithoutAReportFormsWhatTheReportShows) {
  for (const Slab& s : kSlabs) {
    SCOPED_TRACE(s.name);
    const PreparedSlab prepared = PrepareSlab(s.texts, {});
    StringListReport report;
    ExpectSameOutcome(Catching([&] { return CheckSlab(prepared); }),
                      Catching([&] { return CalculateSlab(s.texts, report, {}); }));
  }
}

// A slab prepared at one span and moved to another is the slab prepared
// there: over spans that pass, fail, and stop in either stage.
TEST(CalculationStepsTest, MovingAPreparedSlabToAnotherSpanPreparesItThere) {
  for (const Slab& s : kSlabs) {
    SCOPED_TRACE(s.name);
    const PreparedSlab shortest = PrepareSlab(With(s.texts, {{Input::L, "0.01"}}), {});
    for (const char* span : {"0.01", "1.5", "2.59", "2.6", "7.77", "30", "1e200"}) {
      SCOPED_TRACE(span);
      StringListReport report;
      ExpectSameOutcome(Catching([&] { return CheckSlab(AtSpan(shortest, TextToDouble(span, {}))); }),
                        Catching([&] { return CalculateSlab(With(s.texts, {{Input::L, span}}), report, {}); }));
    }
  }
}

TEST(CalculationStepsTest, PreparingLeavesTheReportAlone) {
  StringListReport report({"上次的计算书"});
  const PreparedSlab prepared = PrepareSlab(WorkedExampleTexts(), {});
  EXPECT_EQ(report.lines(), (std::vector<std::string>{"上次的计算书"}));
  CheckAndWriteSlab(prepared, report, {});
  EXPECT_EQ(report.lines(), GoldenWorkedExample());
}

}  // namespace
}  // namespace slab::calc
