// The longest-span search: what it asks of the grid, which check it finds
// governing, and that its shortcut computes what the full calculation does.
#include "slab_design/span_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/report_lines.h"
#include "slab_design/key_figures.h"

namespace slab::design {
using namespace slab::testing;
namespace {

using slab::calc::Input;
using slab::design::Check;

// Steps that pass, as closed ranges; every other step fails.
struct Passing {
  const char* name;
  std::vector<std::pair<int, int>> ranges;
  int expected;
};

TEST(LongestPassingStepTest, FindsTheLargestPassingStepWhateverFailsBelowIt) {
  const Passing cases[] = {
      {"MonotonicUpTo259", {{1, 259}}, 259},    {"NonePasses", {}, 0},
      {"AllPass", {{1, 3000}}, 3000},           {"OnlyTheFirst", {{1, 1}}, 1},
      {"OnlyTheLast", {{3000, 3000}}, 3000},    {"WindowAboveFailures", {{324, 609}}, 609},
      {"TwoWindows", {{10, 20}, {50, 60}}, 60}, {"GapOfOneStep", {{1, 359}, {361, 400}}, 400},
  };
  for (const Passing& c : cases) {
    SCOPED_TRACE(c.name);
    const auto passes = [&c](int step) {
      for (const auto& [low, high] : c.ranges) {
        if (step >= low && step <= high) return true;
      }
      return false;
    };
    EXPECT_EQ(slab::design::LongestPassingStep(3000, passes), c.expected);
  }
}

TEST(SpanTextTest, WritesHundredthsAsTyped) {
  const slab::calc::DecimalSeparator point, comma(",");
  EXPECT_EQ(slab::design::SpanText(1, point), "0.01");
  EXPECT_EQ(slab::design::SpanText(10, point), "0.10");
  EXPECT_EQ(slab::design::SpanText(345, point), "3.45");
  EXPECT_EQ(slab::design::SpanText(360, comma), "3,60");
  EXPECT_EQ(slab::design::SpanText(3000, point), "30.00");
}

struct Governed {
  const char* name;
  slab::calc::BoxTexts texts;
  int longest;                 // hundredths, 0: none passes
  std::optional<Check> check;  // empty: the end of the search governs
};

std::ostream& operator<<(std::ostream& os, const Governed& g) { return os << g.name; }

// The worked example, and changes of it under which each check governs.
const Governed kGoverned[] = {
    {"WorkedExampleDeckStress", WorkedExample(), 259, Check::DeckStress},
    {"HeavyConstructionLoadBottomFibre", WorkedExample({{Input::CONS, "4"}}), 209, Check::ConstructionBottomFibre},
    {"WideBottomFlangeTopFibre", WorkedExample({{Input::B3, "200"}}), 252, Check::ConstructionTopFibre},
    {"ConstructionDeflectionBelow3600", WorkedExample({{Input::fa, "400"}, {Input::Is, "60"}}), 230,
     Check::ConstructionDeflection},
    {"ConstructionDeflectionAbove3600",
     WorkedExample({{Input::fa, "400"}, {Input::hc, "40"}, {Input::B3, "200"}, {Input::Is, "300"}}), 397,
     Check::ConstructionDeflection},
    // The limit is L/180 up to 3.6 m and 20 mm beyond: the answer sits on the change.
    {"ConstructionDeflectionAt3600",
     WorkedExample({{Input::fa, "400"}, {Input::hc, "40"}, {Input::B3, "200"}, {Input::Is, "203"}}), 360,
     Check::ConstructionDeflection},
    {"WeakConcreteStress", WorkedExample({{Input::fc, "1"}}), 228, Check::ConcreteStress},
    {"ThinSlabUseDeflection", WorkedExample({{Input::hc, "40"}, {Input::Is, "300"}}), 401, Check::UseDeflection},
    {"FirstTypeCapacity", WorkedExample({{Input::B3, "200"}, {Input::hc, "40"}, {Input::SDL, "5"}, {Input::Is, "300"}}),
     357, Check::Capacity},
    {"SecondTypeCapacity", WorkedExample({{Input::hc, "30"}, {Input::Is, "300"}, {Input::LIVE, "5"}}), 331,
     Check::Capacity},
    // Negative strength and loads: the top fibre fails up to 3.23 m, every
    // check passes from 3.24 m to 6.09 m.
    {"PassesOnlyInAWindow",
     WorkedExample({{Input::fa, "-10"}, {Input::CONS, "-2.6"}, {Input::SDL, "-10"}, {Input::LIVE, "-10"}}), 609,
     Check::ConstructionDeflection},
    // Fails up to 0.78 m, passes from there to the end of the search.
    {"PassesToTheEndAboveFailures",
     WorkedExample({{Input::fa, "-10"}, {Input::CONS, "-10"}, {Input::SDL, "-10"}, {Input::LIVE, "-10"}}), 3000,
     std::nullopt},
    {"NothingPassesWithoutSteelStrength", WorkedExample({{Input::fa, "0"}}), 0, Check::ConstructionTopFibre},
};

class GoverningCheckTest : public ::testing::TestWithParam<Governed> {};

// Held against the report's own lines: at the span found no verdict line
// has stars; just beyond it the first starred verdict is the governing one.
TEST_P(GoverningCheckTest, LongestSpanAndTheCheckBeyondItAgreeWithTheReport) {
  const Governed& g = GetParam();
  const slab::design::SpanResult r = slab::design::LongestSpan(g.texts, slab::calc::DecimalSeparator());
  ASSERT_EQ(r.longest ? r.longest->hundredths : 0, g.longest);
  const slab::calc::DecimalSeparator sep;
  slab::calc::BoxTexts texts = g.texts;
  if (g.longest > 0) {
    texts[slab::calc::Index(Input::L)] = slab::design::SpanText(g.longest, sep);
    EXPECT_EQ(FirstStarredVerdict(ReportLines(texts)), "");
  }
  if (!g.check) {
    EXPECT_EQ(slab::design::GoverningKind(r), slab::design::Governing::SearchLimit);
    EXPECT_EQ(slab::design::GoverningKey(r), "search_limit");
    EXPECT_FALSE(r.beyond);
    return;
  }
  ASSERT_TRUE(r.beyond);
  EXPECT_EQ(r.beyond->hundredths, g.longest + 1);
  EXPECT_EQ(slab::design::GoverningKey(r), slab::design::CheckKey(*g.check));
  texts[slab::calc::Index(Input::L)] = slab::design::SpanText(g.longest + 1, sep);
  const std::string starred = FirstStarredVerdict(ReportLines(texts));
  EXPECT_NE(starred.find(kVerdictLines[static_cast<std::size_t>(*g.check)].fail), std::string::npos) << starred;
}

INSTANTIATE_TEST_SUITE_P(Slabs, GoverningCheckTest, ::testing::ValuesIn(kGoverned),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LongestSpanTest, SecondTypeSectionIsNoFailure) {
  const slab::design::SpanResult r = slab::design::LongestSpan(
      WorkedExample({{Input::hc, "30"}, {Input::Is, "300"}, {Input::LIVE, "5"}}), slab::calc::DecimalSeparator());
  ASSERT_TRUE(r.longest);
  EXPECT_EQ(slab::design::SectionTypeKey(*r.longest->results), "second");
}

TEST(LongestSpanTest, ACalculationThatStopsBeyondTheSpanGoverns) {
  // Loads so large that the construction-stage deflection leaves the double
  // range from 4.75 m on; every check passes below.
  const slab::design::SpanResult r = slab::design::LongestSpan(
      WorkedExample({{Input::fa, "-10"}, {Input::CONS, "-1e306"}, {Input::SDL, "-1e306"}, {Input::LIVE, "-1e306"}}),
      slab::calc::DecimalSeparator());
  ASSERT_TRUE(r.longest);
  EXPECT_EQ(r.longest->hundredths, 474);
  EXPECT_EQ(slab::design::GoverningKey(r), "calculation_error");
  EXPECT_EQ(r.beyond->error, "Floating point overflow.");
}

TEST(LongestSpanTest, CommaSeparatorFeedsTheSpanAsTyped) {
  const slab::design::SpanResult r = slab::design::LongestSpan(
      WorkedExample(
          {{Input::TK, "1,2"}, {Input::SDL, "1,5"}, {Input::CONS, "1,5"}, {Input::LIVE, "2,5"}, {Input::fc, "11,9"}}),
      slab::calc::DecimalSeparator(","));
  ASSERT_TRUE(r.longest);
  EXPECT_EQ(r.longest->hundredths, 259);
  EXPECT_EQ(r.longest->results->input.L, 2.59);
}

// The search evaluates the grid without the report; over the whole grid,
// for slabs that pass, fail, stop and fail in windows, it must give exactly
// what CalculateSlab gives, and its answer the one a full scan finds.
TEST(SpanEvaluatorTest, ShortcutMatchesTheFullCalculationOnEveryGridSpan) {
  const std::pair<const char*, slab::calc::BoxTexts> slabs[] = {
      {"WorkedExample", WorkedExample()},
      {"Window", WorkedExample({{Input::fa, "-10"}, {Input::CONS, "-2.6"}, {Input::SDL, "-10"}, {Input::LIVE, "-10"}})},
      {"SecondType", WorkedExample({{Input::hc, "30"}, {Input::Is, "300"}, {Input::LIVE, "5"}})},
      {"StopsAboveElevenMetres", WorkedExample({{Input::LIVE, "1e306"}})},
      {"NeverCalculates", WorkedExample({{Input::Is, "0"}})},
      {"NotANumber", WorkedExample({{Input::hc, "abc"}})},
  };
  const slab::calc::DecimalSeparator sep;
  for (const auto& [name, texts] : slabs) {
    SCOPED_TRACE(name);
    const slab::design::SpanEvaluator evaluator(texts, sep);
    int longest_full = 0;
    for (int step = slab::design::kShortestSpan; step <= slab::design::kLongestSpan; ++step) {
      const slab::design::SpanStep full = evaluator.Full(step), quick = evaluator.Quick(step);
      ASSERT_EQ(quick.results.has_value(), full.results.has_value()) << "at step " << step;
      ASSERT_EQ(quick.error, full.error) << "at step " << step;
      ASSERT_TRUE(quick.verdicts == full.verdicts) << "at step " << step;
      if (full.Passes()) longest_full = step;
    }
    const slab::design::SpanResult r = slab::design::LongestSpan(texts, sep);
    EXPECT_EQ(r.longest ? r.longest->hundredths : 0, longest_full);
  }
}

// A way of calculating spans that agrees with the real one except at one
// span, where either its quick or its full path says the opposite.
class OneSpanDisagrees final : public slab::design::SpanSteps {
 public:
  enum class Path { Quick, Full };
  OneSpanDisagrees(const slab::calc::BoxTexts& texts, Path path, int span)
      : real_(texts, slab::calc::DecimalSeparator()), path_(path), span_(span) {}

  slab::design::SpanStep Full(int h) const override { return Maybe(Path::Full, real_.Full(h)); }
  slab::design::SpanStep Quick(int h) const override { return Maybe(Path::Quick, real_.Quick(h)); }

 private:
  slab::design::SpanStep Maybe(Path path, slab::design::SpanStep step) const {
    if (path != path_ || step.hundredths != span_) return step;
    if (step.Passes()) {
      step.verdicts.of[static_cast<std::size_t>(Check::DeckStress)] = slab::design::Verdict::Fail;
    } else {
      step.verdicts.of.fill(slab::design::Verdict::Pass);
    }
    return step;
  }
  slab::design::SpanEvaluator real_;
  Path path_;
  int span_;
};

// The search answers from the quick path and prints from the full one; the
// two are held against each other at the answer and the span above it, so a
// change to either alone stops the search instead of printing a span the
// report would not bear out. The worked example's longest span is 2.59 m.
TEST(LongestSpanTest, StopsWhenTheQuickAndTheFullPathDisagree) {
  struct Case {
    const char* name;
    OneSpanDisagrees::Path path;
    int span;
  };
  const Case cases[] = {
      {"QuickFailsTheAnswer", OneSpanDisagrees::Path::Quick, 259},
      {"QuickPassesTheSpanAbove", OneSpanDisagrees::Path::Quick, 260},
      {"FullFailsTheAnswer", OneSpanDisagrees::Path::Full, 259},
      {"FullPassesTheSpanAbove", OneSpanDisagrees::Path::Full, 260},
  };
  const slab::calc::DecimalSeparator sep;
  ASSERT_EQ(slab::design::LongestSpan(WorkedExample(), sep).longest->hundredths, 259);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OneSpanDisagrees steps(WorkedExample(), c.path, c.span);
    EXPECT_THROW(slab::design::LongestSpan(steps, sep), std::logic_error);
  }
}

}  // namespace
}  // namespace slab::design
