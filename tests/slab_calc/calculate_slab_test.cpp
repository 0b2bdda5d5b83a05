// Whole runs of the calculation: the worked example line for line, the
// span variants, and where a run stops and what it leaves in the report.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "support/slab_test_support.h"
#include "support/line_search.h"

namespace slab::calc {
namespace {

using namespace slab::testing;

// Compares whole reports, line by line, with the golden worked example. RunCalculation yields the
// lines and the error text of a run, With changes single inputs, and Patched turns the golden
// lines into those expected for another span. Faulty inputs go through EarlyStopTest, which checks
// the message and that the report in place beforehand survives. Other tests look at single lines
// or at the numbers behind them, where rounding, a limit or the decimal separator decides the
// text. This title marks where the use stage begins.
const std::string kUseStageTitle = "(二) 使用阶段计算";

// Compares the common part first and the lengths last, so a missing line still shows where the two
// reports part. Line numbers in the messages count from 1.
void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
    EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
  }
  EXPECT_EQ(actual.size(), expected.size());
}

// The golden report with some of its lines replaced (matched by their whole
// text, searched from `from` on) or removed (replacement nullptr).
std::vector<std::string> Patched(std::vector<std::string> lines, std::size_t from,
                                 const std::vector<std::pair<std::string, const char*>>& changes) {
  // The changes are applied one after another, each searching again from `from` for the first
  // match. Text that also occurs before `from` is left alone.
  for (const auto& [old_line, new_line] : changes) {
    std::size_t i = from;
    while (i < lines.size() && lines[i] != old_line) ++i;
    // An old line that is not found fails the test. Otherwise a typing error in the table would
    // quietly leave the golden line as the expectation.
    if (i == lines.size()) {
      ADD_FAILURE() << "golden report has no line \"" << old_line << "\"";
      continue;
    }
    // Later lines move up by one, but `from` stays valid because nothing before it is removed.
    if (new_line == nullptr) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    else lines[i] = new_line;
  }
  return lines;
}

TEST(CalculateSlabTest, WorkedExampleMatchesGoldenReport) {
  const RunResult r = RunCalculation(WorkedExampleTexts());
  EXPECT_EQ(r.error, "");
  ExpectLines(r.lines, GoldenWorkedExample());
  // Positions count from 0: the header fills 0 to 8, the construction stage 9 to 37, and the use
  // stage starts at 9 + 29 = 38.
  ASSERT_EQ(r.lines.size(), 94u);
  // 9 header lines, 29 construction lines, the use stage right after.
  EXPECT_EQ(slab::testing::PositionOf(r.lines, "(一) 施工阶段计算"), 9u);
  EXPECT_EQ(slab::testing::PositionOf(r.lines, kUseStageTitle), 38u);
  EXPECT_EQ(r.lines.back(), "v<[v], 使用阶段挠度满足规范要求");
  // A second run through the report class itself compares the joined text with the file, which
  // also covers the line ends that a comparison by lines cannot see.
  StringListReport report;
  CalculateSlab(WorkedExampleTexts(), report, DecimalSeparator());
  EXPECT_EQ(report.Text(), ReadFile(TestDataPath("worked_example.txt")));
}

// The section and construction quantities of the worked example, to the
// digits its description gives them.
TEST(CalculateSlabTest, WorkedExampleQuantities) {
  // Works on the unrounded values, so an error too small to change a printed line still shows.
  const Prepared p = Prepare(WorkedExampleTexts());
  const ConstructionCheck c = CheckConstructionStage(p.in, p.s);
  const std::vector<std::pair<const char*, std::pair<double, double>>> quantities = {
      {"B", {p.s.B, 200}},           {"aE", {p.s.aE, 7.357143}},     {"IX", {p.s.IX, 1000000}},
      {"ISX", {p.s.ISX, 200000}},    {"Bt", {p.s.Bt, 88}},           {"Lw", {p.s.Lw, 76.48529}},
      {"Ls", {p.s.Ls, 322.97059}},   {"xc", {p.s.xc, 31.23008}},     {"Ap", {p.s.Ap, 387.56470}},
      {"h", {p.s.h, 155}},           {"Ar", {p.s.Ar, 5475}},         {"Ac", {p.s.Ac, 21475}},
      {"hc1", {p.s.hc1, 59.10361}},  {"Ic", {p.s.Ic, 33967015.30}},  {"h0", {p.s.h0, 111.23008}},
      {"xn", {p.s.xn, 65.21351}},    {"Gs", {p.s.Gs, 0.145337}},     {"Gc", {p.s.Gc, 2.684375}},
      {"g1k", {c.g1k, 0.565942}},    {"g1", {c.g1, 0.679131}},       {"q1k", {c.q1k, 0.3}},
      {"q1", {c.q1, 0.42}},          {"vlim", {c.vlim, 13.3333}},    {"v", {c.v, 9.07978}},
      {"M", {c.M, 0.791374}},        {"fWsc", {c.fWsc, 1.376878}},   {"fWst", {c.fWst, 0.982410}},
  };
  for (const auto& [name, values] : quantities) {
    // The tolerance is relative: 200 may be off by 0.001, and 0.145337 by about 7e-7, which is
    // close to the last digit given.
    EXPECT_NEAR(values.first, values.second, 5e-6 * std::fabs(values.second)) << name;
  }
}

// The span is 2.5 times the worked example's. Moments and stresses grow by 2.5^2 = 6.25 (0.504 to
// 3.150 kNm) and the deflection by 2.5^4, about 39 (0.81 to 31.82 mm), while L/360 grows only by
// 2.5. The new texts come from unrounded values, so multiplying the printed ones can miss the last
// digit.
TEST(CalculateSlabTest, LongSpanFailsCapacityStressAndDeflection) {
  const RunResult r = RunCalculation(With(WorkedExampleTexts(), {{Input::L, "6"}}));
  EXPECT_EQ(r.error, "");
  const std::vector<std::string> golden = GoldenWorkedExample();
  const std::size_t use = slab::testing::IndexOf(golden, kUseStageTitle);
  // Section quantities do not depend on the span: every other use-stage
  // line is the worked example's.
  const std::vector<std::string> expected =
      Patched(golden, use,
              {{"M=(1/8)*(g1+q1)*l*l=1.25 kNm", "M=(1/8)*(g1+q1)*l*l=7.83 kNm"},
               {"M<0.8*a1*fc*x*B*yp, 满足承载力要求", "M>0.8*a1*fc*x*B*yp, 不满足承载力要求★★★"},
               {"M2=(1/8)*q*L*L=0.504 kNm", "M2=(1/8)*q*L*L=3.150 kNm"},
               {"s1=M2/Woc=1.10 MPa", "s1=M2/Woc=6.89 MPa"},
               {"M3=(1/8)*(g1)*L*L=0.75 kNm", "M3=(1/8)*(g1)*L*L=4.68 kNm"},
               {"s2=M3/Wst+aE*M2/W01=184.31 MPa", "s2=M3/Wst+aE*M2/W01=1151.93 MPa"},
               {"s2<fa, 满足规范要求", "s2>fa, 不满足规范要求★★★"},
               {"v=(5/384)*(qk*L^4/Bs+gk*L^4/Bl)=0.81 mm", "v=(5/384)*(qk*L^4/Bs+gk*L^4/Bl)=31.82 mm"},
               {"[v]=L/360=6.67 mm", "[v]=L/360=16.67 mm"},
               {"v<[v], 使用阶段挠度满足规范要求", "v>[v], 使用阶段挠度不满足规范要求★★★"}});
  // Fatal, because the loop below indexes both lists up to this size.
  ASSERT_EQ(r.lines.size(), expected.size());
  EXPECT_EQ(slab::testing::LineStartingWith(r.lines, "楼板跨度 L="), "楼板跨度 L=6.000 (m)");
  // 6000 / 180 would be 33.33 mm; the cap of 20 applies.
  EXPECT_EQ(slab::testing::LineStartingWith(r.lines, "[v]=min(l/180,20)="), "[v]=min(l/180,20)=20.00 mm");
  // Starts at the use stage, because the header and the construction stage also contain lines that
  // change with the span and are not patched.
  for (std::size_t i = use; i < expected.size(); ++i) EXPECT_EQ(r.lines[i], expected[i]) << "line " << i + 1;
}

TEST(CalculateSlabTest, ConstructionDeflectionLimitIsCappedAtTwentyMillimetres) {
  const std::vector<std::pair<const char*, const char*>> spans = {
      {"3.5", "19.44"}, {"3.6", "20.00"}, {"3.7", "20.00"}, {"1.8", "10.00"}};
  for (const auto& [span, limit] : spans) {
    SCOPED_TRACE(span);
    const RunResult r = RunCalculation(With(WorkedExampleTexts(), {{Input::L, span}}));
    ASSERT_GT(r.lines.size(), 35u);
    EXPECT_EQ(slab::testing::LineStartingWith(r.lines, "[v]=min(l/180,20)="),
              std::string("[v]=min(l/180,20)=") + limit + " mm");
  }
}

// At a span of 0 every moment, stress and deflection is 0: the strict
// comparisons pass where the value is below its limit and stay silent where
// v equals [v]; the construction stage writes its failing line on equality.
TEST(CalculateSlabTest, ZeroSpan) {
  const RunResult r = RunCalculation(With(WorkedExampleTexts(), {{Input::L, "0"}}));
  EXPECT_EQ(r.error, "");
  const std::vector<std::string> golden = GoldenWorkedExample();
  const std::size_t use = slab::testing::IndexOf(golden, kUseStageTitle);
  // The nullptr entry removes the final verdict: 0 < 0 is false and so is 0 > 0, so neither line
  // is written. The report is one line shorter than the golden one and ends with the limit.
  const std::vector<std::string> expected =
      Patched(golden, use,
              {{"M=(1/8)*(g1+q1)*l*l=1.25 kNm", "M=(1/8)*(g1+q1)*l*l=0.00 kNm"},
               {"M2=(1/8)*q*L*L=0.504 kNm", "M2=(1/8)*q*L*L=0.000 kNm"},
               {"s1=M2/Woc=1.10 MPa", "s1=M2/Woc=0.00 MPa"},
               {"M3=(1/8)*(g1)*L*L=0.75 kNm", "M3=(1/8)*(g1)*L*L=0.00 kNm"},
               {"s2=M3/Wst+aE*M2/W01=184.31 MPa", "s2=M3/Wst+aE*M2/W01=0.00 MPa"},
               {"v=(5/384)*(qk*L^4/Bs+gk*L^4/Bl)=0.81 mm", "v=(5/384)*(qk*L^4/Bs+gk*L^4/Bl)=0.00 mm"},
               {"[v]=L/360=6.67 mm", "[v]=L/360=0.00 mm"},
               {"v<[v], 使用阶段挠度满足规范要求", nullptr}});
  ASSERT_EQ(r.lines.size(), expected.size());
  for (std::size_t i = use; i < expected.size(); ++i) EXPECT_EQ(r.lines[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(r.lines.back(), "[v]=L/360=0.00 mm");
  EXPECT_EQ(slab::testing::LineStartingWith(r.lines, "楼板跨度 L="), "楼板跨度 L=0.000 (m)");
  // The blank at the end of the prefix matters: the use stage has a moment line too, but that one
  // begins with the formula.
  EXPECT_EQ(slab::testing::LineStartingWith(r.lines, "M=0.00 "), "M=0.00 < fWsc = 1.38 (kNm)");
  EXPECT_EQ(slab::testing::LineStartingWith(r.lines, "[v]=min(l/180,20)="), "[v]=min(l/180,20)=0.00 mm");
  EXPECT_EQ(slab::testing::LineStartingWith(r.lines, "v=5(qk+gk)*L^4/(384*Es*Is)="),
            "v=5(qk+gk)*L^4/(384*Es*Is)=0.00 mm");
  // One line lies between the limit and its verdict, so this also fixes where the failing line
  // stands.
  EXPECT_EQ(slab::testing::PositionOf(r.lines, "v>[v], 不满足挠度设计要求★★★"),
            slab::testing::PositionOf(r.lines, "[v]=min(l/180,20)=0.00 mm") + 2);
}

// One faulty set of inputs: `name` becomes the test's name, `changes` are laid over the worked
// example, and `error` is the whole message expected.
struct EarlyStop {
  const char* name;
  std::vector<std::pair<Input, std::string>> changes;
  const char* error;
};

// Lets GoogleTest print the name of a case that fails instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const EarlyStop& c) { return os << c.name; }

// Adds no state of its own; it only gives the cases below a suite to belong to.
class EarlyStopTest : public ::testing::TestWithParam<EarlyStop> {};

// A run that stops before the report is cleared leaves it exactly as it was.
TEST_P(EarlyStopTest, LeavesPreviousReportUntouched) {
  const EarlyStop& c = GetParam();
  BoxTexts texts = WorkedExampleTexts();
  for (const auto& [input, text] : c.changes) texts[Index(input)] = text;
  // Has an empty line and a typed one with a star, so that clearing, trimming or rewriting would
  // show.
  const std::vector<std::string> previous = {"上次的计算书", "", "typed by the user ★"};
  const RunResult r = RunCalculation(texts, DecimalSeparator(), previous);
  EXPECT_EQ(r.error, c.error);
  EXPECT_EQ(r.lines, previous);
}

// Cases with two faults fix the order of work, since the first fault met is the one reported. A
// zero Ec stops the run before hs or Is is read, but after B3 is. A nonzero value over 0 and 0/0
// give different messages, so IsZero and IsZeroAndSpanZero differ only in the span. Is at 1e305 is
// a valid double and overflows only when scaled by 10000. The names must be unique and made of
// letters and digits, as GoogleTest requires for parameterised tests.
INSTANTIATE_TEST_SUITE_P(
    Faults, EarlyStopTest,
    ::testing::Values(
        EarlyStop{"IsZero", {{Input::Is, "0"}}, "Floating point division by zero"},
        EarlyStop{"IsZeroAndSpanZero", {{Input::Is, "0"}, {Input::L, "0"}}, "Invalid floating point operation"},
        EarlyStop{"EcZeroBeforeLaterBadBox", {{Input::Ec, "0"}, {Input::hs, "abc"}}, "Floating point division by zero"},
        EarlyStop{"EcZeroBeforeBadIs", {{Input::Ec, "0"}, {Input::Is, "abc"}}, "Floating point division by zero"},
        EarlyStop{"BadBoxBeforeEcZero", {{Input::B3, "abc"}, {Input::Ec, "0"}},
                  "'abc' is not a valid floating point value"},
        EarlyStop{"FirstBadBoxReported", {{Input::B2, "b2?"}, {Input::hc, "hc?"}},
                  "'b2?' is not a valid floating point value"},
        EarlyStop{"EmptyBox", {{Input::hc, ""}}, "'' is not a valid floating point value"},
        EarlyStop{"BadLastBox", {{Input::Is, " 1 00 "}}, "' 1 00 ' is not a valid floating point value"},
        EarlyStop{"LiveConvertedBeforeIs", {{Input::LIVE, "x"}, {Input::Is, "y"}},
                  "'x' is not a valid floating point value"},
        EarlyStop{"DeckDepthZero", {{Input::hs, "0"}}, "Floating point division by zero"},
        // fa*ISX is zero too, so the division at fWsc is 0/0.
        EarlyStop{"DeckDepthZeroNoStrength", {{Input::hs, "0"}, {Input::fa, "0"}}, "Invalid floating point operation"},
        EarlyStop{"NoWidth", {{Input::B1, "0"}, {Input::B2, "0"}, {Input::B3, "0"}}, "Floating point division by zero"},
        EarlyStop{"IsTimesTenThousandOverflows", {{Input::Is, "1e305"}}, "Floating point overflow"},
        EarlyStop{"InputOverflows", {{Input::Ec, "1e400"}}, "Floating point overflow"},
        EarlyStop{"HugeSpanDeflectionOverflows", {{Input::L, "1e300"}}, "Floating point overflow"}),
    [](const auto& info) { return std::string(info.param.name); });

// The golden report as written with "," as the decimal symbol: every number
// changes, the formula constants of the literals (1.2*g1k, 0.8*, ^0.5 ...)
// do not.
std::string WithCommaNumbers(std::string line) {
  // Each constant is swapped for its index between two control characters, the numbers are
  // converted, and the constants are put back. So g1=1.2*g1k=0.68 becomes g1=1.2*g1k=0,68.
  static const std::vector<std::string> constants = {"1.2*g1k", "1.4*q1k", "0.8*", "0.5*", "^0.5"};
  for (std::size_t k = 0; k < constants.size(); ++k) {
    // Ends because a marker never contains the constant it replaces.
    for (std::size_t at; (at = line.find(constants[k])) != std::string::npos;) {
      line.replace(at, constants[k].size(), "\x01" + std::to_string(k) + "\x02");
    }
  }
  // Only a point between two digits is changed. The control characters keep a marker's index from
  // touching a point next to it.
  line = std::regex_replace(line, std::regex(R"((\d)\.(\d))"), "$1,$2");
  for (std::size_t k = 0; k < constants.size(); ++k) {
    const std::string mark = "\x01" + std::to_string(k) + "\x02";
    for (std::size_t at; (at = line.find(mark)) != std::string::npos;) line.replace(at, mark.size(), constants[k]);
  }
  return line;
}

TEST(CalculateSlabTest, CommaSeparatorReadsAndWritesWholeReport) {
  // The same values as in the worked example, only typed differently: a leading blank in LIVE and
  // an exponent in Is (1,0e2 is 100) must not change any line.
  const BoxTexts texts = With(WorkedExampleTexts(), {{Input::TK, "1,2"},
                                                     {Input::L, "2,4"},
                                                     {Input::SDL, "1,5"},
                                                     {Input::CONS, "1,5"},
                                                     {Input::LIVE, " 2,5"},
                                                     {Input::fc, "11,9"},
                                                     {Input::Is, "1,0e2"}});
  const RunResult r = RunCalculation(texts, DecimalSeparator(","));
  EXPECT_EQ(r.error, "");
  std::vector<std::string> expected;
  for (const std::string& line : GoldenWorkedExample()) expected.push_back(WithCommaNumbers(line));
  // These two check the helper itself, one for a number that changes and one for a constant that
  // stays. Without them a wrong helper would look like a wrong report.
  EXPECT_EQ(expected[7], "每米惯性矩 IX =1,00E+006 (mm4)");
  EXPECT_EQ(expected[19], "g1=1.2*g1k=0,68 kN/m");
  ExpectLines(r.lines, expected);

  // The design-time "2.4" is no number when the symbol is ",".
  EXPECT_EQ(RunCalculation(With(texts, {{Input::L, "2.4"}}), DecimalSeparator(",")).error,
            "'2.4' is not a valid floating point value");
}

TEST(CalculateSlabTest, NoSuperimposedDeadLoad) {
  const RunResult r = RunCalculation(With(WorkedExampleTexts(), {{Input::SDL, "0"}}));
  EXPECT_EQ(r.error, "");
  // A load of zero is still written out; no line is dropped for it.
  ASSERT_EQ(r.lines.size(), 94u);
  EXPECT_EQ(slab::testing::LineStartingWith(r.lines, "附加恒载: "), "附加恒载: 0.000 kN/m2");
  // The last argument skips the first match. The construction stage has a g1k line as well, and
  // the one with the superimposed load is the second.
  EXPECT_EQ(slab::testing::LineStartingWith(r.lines, "g1k=(", 1), "g1k=(0.145+2.684+0.000)*0.20=0.57 kN/m");
  // The deck alone carries the self-weights: M3 = 0.125 * 1.2 * 0.57 * 2.4^2.
  EXPECT_EQ(slab::testing::LineStartingWith(r.lines, "M3="), "M3=(1/8)*(g1)*L*L=0.49 kNm");
}

// Clearing must drop the constructor's line, and Text ends each line, the last included, with a
// line feed.
TEST(StringListReportTest, EmptyLinesAreLinesOfTheirOwn) {
  StringListReport report({"old"});
  report.ClearReport();
  report.AddReportLine("a");
  report.AddReportLine("");
  report.AddReportLine("");
  report.AddReportLine("b ★");
  EXPECT_EQ(report.lines(), (std::vector<std::string>{"a", "", "", "b ★"}));
  EXPECT_EQ(report.Text(), "a\n\n\nb ★\n");
}

// B / 1000 is printed from its extended value: a 205 mm pitch is 0.205 m
// exactly, a tie that rounds up, where the double 0.205 would print 0.20.
TEST(CalculateSlabTest, WidthInMetresPrintsFromExtendedValue) {
  // B3 goes from 58 to 63, which takes the pitch B from 200 to 205 mm.
  const RunResult r = RunCalculation(With(WorkedExampleTexts(), {{Input::B3, "63"}}));
  EXPECT_EQ(r.error, "");
  int width_lines = 0;
  for (const std::string& line : r.lines) {
    if (line.rfind("g1k=", 0) == 0 || line.rfind("q1k=", 0) == 0) {
      EXPECT_NE(line.find(")*0.21="), std::string::npos) << line;
      ++width_lines;
    }
  }
  // Two g1k and two q1k lines, one pair for each stage. The count keeps the loop from passing when
  // no line matches.
  EXPECT_EQ(width_lines, 4);
}

// Is is multiplied by 10000 before it is rounded to double. 1.5e-323 as a
// double would be the subnormal 3 * 2^-1074 (1.48e-323) and IX 1.48E-319.
TEST(CalculateSlabTest, SecondMomentScaledBeforeRounding) {
  // The span is 0 because the deflection divides by this tiny second moment: any ordinary span
  // would overflow and stop the run before the report is written.
  const RunResult r = RunCalculation(With(WorkedExampleTexts(), {{Input::Is, "1.5e-323"}, {Input::L, "0"}}));
  EXPECT_EQ(r.error, "");
  ASSERT_GT(r.lines.size(), 8u);
  EXPECT_EQ(slab::testing::LineStartingWith(r.lines, "每米惯性矩 IX ="), "每米惯性矩 IX =1.50E-319 (mm4)");
}

}  // namespace
}  // namespace slab::calc
