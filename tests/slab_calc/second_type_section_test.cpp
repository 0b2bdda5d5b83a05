// A section whose deck is stronger than the concrete above it puts the
// plastic neutral axis into the deck. Its resistance is checked here against
// a hand calculation that walks the sheet's centreline from the top, in plain
// extended arithmetic, independent of the library's formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "slab_calc/second_type_section.h"
#include "support/slab_test_support.h"

namespace slab::calc {
namespace {

using namespace slab::testing;

struct Hand {
  long double Ap, C, Ap2, yc2, yt, yp1, yp2, Mu;
};

// Concrete force C = fc*hc*B (a1 = 1) at depth hc/2; the deck's compressed
// part Ap2 balances C + Ap2*fa = (Ap - Ap2)*fa.
Hand HandCalculation(long double B1, long double B2, long double B3, long double hs, long double hc, long double TK,
                     long double fa, long double fc) {
  Hand h{};
  const long double B = 2 * B1 + 2 * B2 + B3;
  const long double Lw = std::sqrt(B2 * B2 + hs * hs);
  const long double Ls = 2 * B1 + 2 * Lw + B3;
  h.Ap = Ls * TK;
  const long double xc = (2 * Lw * (hs / 2) + B3 * hs) / Ls;  // the flanges sit at depth 0
  const long double h0 = hc + xc;
  h.C = fc * hc * B;
  h.Ap2 = (h.Ap - h.C / fa) / 2;
  // Fill Ap2 from the top: both top flanges at depth hc ...
  long double left = h.Ap2;
  long double moment = 0;
  const long double in_flanges = std::min(left, 2 * B1 * TK);
  moment += in_flanges * hc;
  left -= in_flanges;
  // ... then both webs alike: each holds in_webs/(2 TK) of its slant length,
  // which reaches that length * hs/Lw below the deck top ...
  const long double in_webs = std::min(left, 2 * Lw * TK);
  const long double reach = in_webs / (2 * TK) * hs / Lw;
  moment += in_webs * (hc + reach / 2);
  left -= in_webs;
  // ... then the bottom flange at hc + hs.
  const long double in_bottom = std::min(left, B3 * TK);
  moment += in_bottom * (hc + hs);
  h.yc2 = moment / h.Ap2;
  h.yt = (h.Ap * h0 - h.Ap2 * h.yc2) / (h.Ap - h.Ap2);
  h.yp1 = h.yt - hc / 2;
  h.yp2 = h.yt - h.yc2;
  h.Mu = 0.8L * (h.C * h.yp1 + h.Ap2 * fa * h.yp2) / 1e6L;
  return h;
}

struct Case {
  const char* name;
  std::vector<std::pair<Input, std::string>> changes;
  long double B1, B2, B3, hs, hc, TK, fa, fc;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

class SecondTypeTest : public ::testing::TestWithParam<Case> {};

TEST_P(SecondTypeTest, MatchesHandCalculationAndBalances) {
  const Case& c = GetParam();
  BoxTexts texts = WorkedExampleTexts();
  for (const auto& [input, text] : c.changes) texts[Index(input)] = text;
  const Prepared q = Prepare(texts);
  const UseStageStrength u = FormUseStageStrength(q.in, q.s);
  ASSERT_GT(u.Apf, u.a1fcBhc);
  ASSERT_TRUE(u.second_type.has_value());
  const SecondTypeResistance& r = *u.second_type;
  const Hand h = HandCalculation(c.B1, c.B2, c.B3, c.hs, c.hc, c.TK, c.fa, c.fc);
  auto near = [](double actual, long double expected, const char* what) {
    EXPECT_NEAR(actual, static_cast<double>(expected), 1e-9 * std::fabs(static_cast<double>(expected))) << what;
  };
  near(q.s.Ap, h.Ap, "Ap");
  near(r.Ap2, h.Ap2, "Ap2");
  near(r.yc2, h.yc2, "yc2");
  near(r.yt, h.yt, "yt");
  near(r.yp1, h.yp1, "yp1");
  near(r.yp2, h.yp2, "yp2");
  near(r.Mu, h.Mu, "Mu");
  // Equilibrium on the library's own stored values.
  const long double compression = 1.0L * q.in.fc * q.s.B * q.in.hc + static_cast<long double>(r.Ap2) * q.in.fa;
  const long double tension = (static_cast<long double>(q.s.Ap) - r.Ap2) * q.in.fa;
  EXPECT_NEAR(static_cast<double>(compression), static_cast<double>(tension), 1e-12 * static_cast<double>(tension));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondTypeTest,
    ::testing::Values(
        // Ap 968.91, Ap2 373.76 > 2*B1*TK = 336: the webs carry 37.76 mm2 to
        // 6.17 mm below the deck top; yc2 20.31, yt 70.65, Mu 5.55.
        Case{"WebsPartlyCompressed", {{Input::hc, "20"}, {Input::TK, "3"}}, 56, 15, 58, 75, 20, 3, 215, 11.9L},
        // Ap2 212.27 <= 2*B1*TK = 224: all in the top flanges, yc2 = hc.
        Case{"FlangesOnly", {{Input::hc, "20"}, {Input::TK, "2"}}, 56, 15, 58, 75, 20, 2, 215, 11.9L},
        // Narrow flanges, short webs, a wide bottom: 74.51 mm2 of the bottom
        // flange is compressed, so the tension lies wholly at hc + hs.
        Case{"BottomFlangeReached",
             {{Input::B1, "5"}, {Input::B2, "0"}, {Input::B3, "200"}, {Input::hs, "20"}, {Input::hc, "1"},
              {Input::TK, "1"}, {Input::fc, "1"}},
             5, 0, 200, 20, 1, 1, 215, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SecondTypeSectionTest, FlangesOnlyKeepsResultantAtSlabSurfaceDepth) {
  const Prepared p = Prepare(With(WorkedExampleTexts(), {{Input::hc, "20"}, {Input::TK, "2"}}));
  EXPECT_EQ(FormSecondTypeResistance(p.in, p.s).yc2, 20);
}

// The lines that take the place of the first-type x, yp and resistance,
// and the verdict on the section's own resistance (M 1.03 against 5.55,
// then M 6.44 at L = 6).
TEST(SecondTypeSectionTest, ReportLines) {
  const std::vector<std::string> expected_lines = {
      "Ap*f=969*215=208316 N",
      "a1*fc*B*hc=1*12*200*20=47600 N",
      "Ap*f>a1*fc*B*hc, 应按第二类截面进行验算★★★",
      "Ap2=0.5*(Ap-a1*fc*hc*B/f)=373.76 mm2",
      "yp1=60.65 mm, yp2=50.34 mm",
      "0.8*(a1*fc*hc*B*yp1+Ap2*f*yp2)=5.55 kNm",
  };
  const std::vector<std::pair<const char*, const char*>> spans = {
      {"2.4", "M<0.8*(a1*fc*hc*B*yp1+Ap2*f*yp2), 满足承载力要求"},
      {"6", "M>0.8*(a1*fc*hc*B*yp1+Ap2*f*yp2), 不满足承载力要求★★★"}};
  for (const auto& [span, verdict] : spans) {
    SCOPED_TRACE(std::string("L = ") + span);
    const RunResult r = RunCalculation(With(WorkedExampleTexts(), {{Input::hc, "20"}, {Input::TK, "3"}, {Input::L, span}}));
    EXPECT_EQ(r.error, "");
    const auto at = std::find(r.lines.begin(), r.lines.end(), "(3) 塑性计算");
    ASSERT_NE(at, r.lines.end());
    const std::size_t i = static_cast<std::size_t>(at - r.lines.begin()) + 1;
    ASSERT_LT(i + expected_lines.size() + 2, r.lines.size());
    for (std::size_t k = 0; k < expected_lines.size(); ++k) EXPECT_EQ(r.lines[i + k], expected_lines[k]);
    EXPECT_EQ(r.lines[i + expected_lines.size()], verdict);
    EXPECT_EQ(r.lines[i + expected_lines.size() + 1], "");
    EXPECT_EQ(r.lines[i + expected_lines.size() + 2], "(4) 采用弹性计算方法验算");
  }
}

}  // namespace
}  // namespace slab::calc
