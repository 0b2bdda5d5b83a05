// The decisions of both stages compare stored doubles strictly; these tests
// build inputs that make each comparison an exact tie, confirm the tie on
// the library's own stored quantities, and check which lines the report then
// holds. They also pin what a fault in each group of use-stage quantities
// leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "slab_calc/format_report_line.h"
#include "slab_calc/second_type_section.h"
#include "support/slab_test_support.h"
#include "support/line_search.h"

namespace slab::calc {
namespace {

using namespace slab::testing;

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::size_t IndexStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(prefix, 0) == 0) return i;
  }
  ADD_FAILURE() << "no line starting with \"" << prefix << "\"";
  return lines.size();
}

// Looks for a text of `input` near `guess` for which `ties` holds on the
// stored quantities; the forming is monotonic and finer than one step of the
// input, so a tie lies within a few steps of the guess.
BoxTexts FindTie(const BoxTexts& base, Input input, double guess, const std::function<bool(const Prepared&)>& ties) {
  double v = guess;
  for (int i = 0; i < 64; ++i) v = std::nextafter(v, 0.0);
  for (int i = 0; i < 128; ++i, v = std::nextafter(v, 1e300)) {
    const BoxTexts t = With(base, {{input, ExactText(v)}});
    const Prepared p = Prepare(t);
    if (ties(p)) return t;
  }
  ADD_FAILURE() << "no tie found near " << guess;
  return base;
}

const char* const kFirstType = "Ap*f<a1*fc*B*hc, 应按第一类截面进行验算";
const char* const kSecondType = "Ap*f>a1*fc*B*hc, 应按第二类截面进行验算★★★";

// Ap*f == a1*fc*B*hc: neither section-type row, no first-type rows, and the
// resistance of a section with none of the deck in compression, which is the
// first-type resistance with x = hc.
TEST(UseStageTieTest, TensionEqualsConcreteCompression) {
  // A 40 mm pitch (B2 = 0) with 60 mm of sheet: Ap*f = 60*1 = 1*1*40*1.5, all exact.
  const BoxTexts small = With(WorkedExampleTexts(), {{Input::B1, "10"}, {Input::B2, "0"}, {Input::B3, "20"},
                                                     {Input::hs, "10"}, {Input::hc, "1.5"}, {Input::TK, "1"},
                                                     {Input::fa, "1"}, {Input::fc, "1"}});
  // The window's section with fc chosen so that the stored forces tie.
  const Prepared base = Prepare(WorkedExampleTexts());
  const BoxTexts searched =
      FindTie(WorkedExampleTexts(), Input::fc, FormUseStageStrength(base.in, base.s).Apf / (base.s.B * base.in.hc),
              [](const Prepared& p) {
                const UseStageStrength u = FormUseStageStrength(p.in, p.s);
                return u.Apf == u.a1fcBhc;
              });
  for (const BoxTexts& texts : {small, searched}) {
    SCOPED_TRACE("fc = " + texts[Index(Input::fc)]);
    const Prepared p = Prepare(texts);
    const UseStageStrength u = FormUseStageStrength(p.in, p.s);
    ASSERT_EQ(u.Apf, u.a1fcBhc) << "inputs do not tie";
    ASSERT_TRUE(u.second_type.has_value());
    const SecondTypeResistance& r = *u.second_type;
    EXPECT_NEAR(r.Ap2, 0, 1e-12 * p.s.Ap);
    EXPECT_NEAR(r.yc2, p.in.hc, 1e-9);
    EXPECT_NEAR(r.yp1, p.s.h0 - p.in.hc / 2, 1e-9);
    const double first_type_mu = static_cast<double>(0.8L * p.in.fc * p.in.hc * p.s.B *
                                                     (static_cast<long double>(p.s.h0) - p.in.hc / 2.0L) / 1e6L);
    EXPECT_NEAR(r.Mu, first_type_mu, 1e-12 * first_type_mu);

    const RunResult run = RunCalculation(texts);
    EXPECT_EQ(run.error, "");
    EXPECT_FALSE(Contains(run.lines, kFirstType));
    EXPECT_FALSE(Contains(run.lines, kSecondType));
    EXPECT_TRUE(std::none_of(run.lines.begin(), run.lines.end(),
                             [](const std::string& line) { return line.rfind("x=Ap*f/(a1*fc*B)=", 0) == 0; }))
        << "a first-type row is written";
    const std::size_t forces_line = IndexStartingWith(run.lines, "a1*fc*B*hc=");
    ASSERT_LT(forces_line + 5, run.lines.size());
    EXPECT_EQ(run.lines[forces_line + 1], FormatReportLine("Ap2=0.5*(Ap-a1*fc*hc*B/f)=%0.2f mm2", {r.Ap2}, {}));
    EXPECT_EQ(run.lines[forces_line + 2], FormatReportLine("yp1=%0.2f mm, yp2=%0.2f mm", {r.yp1, r.yp2}, {}));
    EXPECT_EQ(run.lines[forces_line + 3], FormatReportLine("0.8*(a1*fc*hc*B*yp1+Ap2*f*yp2)=%0.2f kNm", {r.Mu}, {}));
    EXPECT_EQ(run.lines[forces_line + 4], u.M < r.Mu ? "M<0.8*(a1*fc*hc*B*yp1+Ap2*f*yp2), 满足承载力要求"
                                               : "M>0.8*(a1*fc*hc*B*yp1+Ap2*f*yp2), 不满足承载力要求★★★");
    EXPECT_EQ(run.lines[forces_line + 5], "");
  }
  // The small section ties with nothing left over.
  const Prepared p = Prepare(small);
  EXPECT_EQ(FormUseStageStrength(p.in, p.s).second_type->Ap2, 0);
}

// s1 == fc and s2 == fa. Neither stress depends on the strength it is
// compared with, so the strength is set to the stored stress; the lines after
// the stress show the check passed.
TEST(UseStageTieTest, StressEqualsStrength) {
  struct Tie {
    const char* name;
    BoxTexts texts;
    Input strength;
    double UseStageStrength::*stress;
    double SlabInput::*strength_value;
    const char* stress_line;
    std::vector<std::string> next_lines;
  };
  const Tie ties[] = {
      {"s1 == fc", With(WorkedExampleTexts(), {{Input::L, "6"}}), Input::fc, &UseStageStrength::s1, &SlabInput::fc,
       "s1=M2/Woc=6.89 MPa", {"b. 压型钢板的应力验算："}},
      {"s2 == fa", WorkedExampleTexts(), Input::fa, &UseStageStrength::s2, &SlabInput::fa,
       "s2=M3/Wst+aE*M2/W01=184.31 MPa", {"", "(5) 使用阶段的挠度验算"}},
  };
  for (const Tie& t : ties) {
    SCOPED_TRACE(t.name);
    const Prepared p0 = Prepare(t.texts);
    const BoxTexts texts = With(t.texts, {{t.strength, ExactText(FormUseStageStrength(p0.in, p0.s).*t.stress)}});
    const Prepared p = Prepare(texts);
    ASSERT_EQ(FormUseStageStrength(p.in, p.s).*t.stress, p.in.*t.strength_value);
    const RunResult r = RunCalculation(texts);
    EXPECT_EQ(r.error, "");
    const std::size_t stress_line = slab::testing::IndexOf(r.lines, t.stress_line);
    ASSERT_LT(stress_line + t.next_lines.size(), r.lines.size());
    for (std::size_t k = 0; k < t.next_lines.size(); ++k) EXPECT_EQ(r.lines[stress_line + 1 + k], t.next_lines[k]);
  }
}

// A stress just above its strength fails although both print alike.
TEST(UseStageTieTest, StressJustAboveStrengthFails) {
  const Prepared p0 = Prepare(WorkedExampleTexts());
  const double s2 = FormUseStageStrength(p0.in, p0.s).s2;
  const RunResult r = RunCalculation(With(WorkedExampleTexts(), {{Input::fa, ExactText(std::nextafter(s2, 0.0))}}));
  const std::size_t s2_line = slab::testing::IndexOf(r.lines, "s2=M3/Wst+aE*M2/W01=184.31 MPa");
  ASSERT_LT(s2_line + 1, r.lines.size());
  EXPECT_EQ(r.lines[s2_line + 1], "s2>fa, 不满足规范要求★★★");
}

// Construction moment equal to a fibre's resistance writes the failing line.
TEST(ConstructionTieTest, MomentEqualsResistance) {
  const Prepared p0 = Prepare(WorkedExampleTexts());
  const ConstructionCheck c0 = CheckConstructionStage(p0.in, p0.s);
  struct Case {
    const char* name;
    double guess;
    std::function<double(const ConstructionCheck&)> resistance;
    std::size_t line;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"top", p0.in.fa * c0.M / c0.fWsc, [](const ConstructionCheck& c) { return c.fWsc; }, 30,
       "M=0.79 >= fWsc = 0.79 (kNm), ★★★"},
      {"bottom", p0.in.fa * c0.M / c0.fWst, [](const ConstructionCheck& c) { return c.fWst; }, 31,
       "M=0.79 >= fWst = 0.79 (kNm), ★★★"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const BoxTexts texts = FindTie(WorkedExampleTexts(), Input::fa, k.guess, [&](const Prepared& p) {
      const ConstructionCheck c = CheckConstructionStage(p.in, p.s);
      return c.M == k.resistance(c);
    });
    const Prepared p = Prepare(texts);
    const ConstructionCheck c = CheckConstructionStage(p.in, p.s);
    ASSERT_EQ(c.M, k.resistance(c));
    const RunResult r = RunCalculation(texts);
    ASSERT_GT(r.lines.size(), k.line);
    EXPECT_EQ(r.lines[k.line], k.text);
  }
}

// A fault while the loads, capacity and stresses are formed leaves the report
// as the construction stage left it; one in the deflection leaves the lines up
// to "组合截面惯性矩: ".
TEST(UseStageFaultTest, ReportEndsWhereTheFaultingGroupBegins) {
  {
    SCOPED_TRACE("TK = 0: xe is 0 and W0C divides aE*ISX by it");
    const RunResult r = RunCalculation(With(WorkedExampleTexts(), {{Input::TK, "0"}}));
    EXPECT_EQ(r.error, "Floating point division by zero");
    ASSERT_EQ(r.lines.size(), 38u);
    EXPECT_EQ(slab::testing::PositionOf(r.lines, "(一) 施工阶段计算"), 9u);
    EXPECT_EQ(slab::testing::PositionOf(r.lines, "v<[v], 满足挠度设计要求"), 36u);
    EXPECT_EQ(r.lines.back(), "");
  }
  {
    SCOPED_TRACE("Ec < 0: the radicand of xe is negative");
    const RunResult r = RunCalculation(With(WorkedExampleTexts(), {{Input::Ec, "-28000"}}));
    EXPECT_EQ(r.error, "Invalid floating point operation");
    ASSERT_EQ(r.lines.size(), 38u);
    EXPECT_EQ(r.lines.back(), "");
  }
  {
    // v grows with L^4, the moments and stresses only with L^2: at 1 km and
    // an enormous dead load only the use-stage deflection leaves the range.
    SCOPED_TRACE("deflection beyond the double range");
    const BoxTexts texts = With(WorkedExampleTexts(), {{Input::L, "1000"}, {Input::SDL, "1e300"}, {Input::CONS, "0"}});
    const RunResult r = RunCalculation(texts);
    EXPECT_EQ(r.error, "Floating point overflow");
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.back(), "组合截面惯性矩: ");
    EXPECT_EQ(r.lines.size(), 88u);
  }
}

}  // namespace
}  // namespace slab::calc
