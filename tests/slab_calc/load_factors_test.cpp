// The load factors in force (GB 55001-2021, 1.3 and 1.5) beside the designed
// ones (GB 50009-2012, 1.2 and 1.4): the report worked by hand, the line
// that names them, and the keys options and files use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slab_calc/load_factors.h"
#include "support/line_search.h"
#include "support/long_double_extended.h"
#include "support/slab_test_support.h"

namespace slab::calc {
namespace {

using namespace slab::testing;

std::vector<std::string> ReportLines(const BoxTexts& texts, LoadFactors factors) {
  StringListReport report;
  CalculateSlab(texts, report, DecimalSeparator(), factors);
  return report.lines();
}

// The worked example (Gs 0.145337, Gc 2.684375 kN/m2, B 0.2 m, L 2.4 m):
//   construction  g1k = (0.145337 + 2.684375) * 0.2 = 0.565942
//                 g1 = 1.3 * 0.565942 = 0.735725   q1 = 1.5 * 0.3 = 0.45
//                 M = (0.735725 + 0.45) * 2.4^2 / 8 = 0.853722
//   use           g1k = (0.145337 + 2.684375 + 1.5) * 0.2 = 0.865942
//                 g1 = 1.3 * 0.865942 = 1.125725   q1 = 1.5 * 0.5 = 0.75
//                 M = 1.875725 * 0.72 = 1.350522
//                 M2 = 0.75 * 0.72 = 0.540, s1 = 0.54e6 / 457091 = 1.181
//                 M3 = 1.125725 * 0.72 = 0.810522
//                 s2 = 0.810522e6 / 4569.37 + 7.357143 * 0.54e6 / 180256 = 177.38 + 22.04 = 199.42
// The deflections use the characteristic loads and do not change.
TEST(LoadFactorsTest, WorkedExampleInForceFactorsByHand) {
  const std::vector<std::string> designed = ReportLines(WorkedExampleTexts(), LoadFactors::kGb50009);
  const std::vector<std::string> in_force = ReportLines(WorkedExampleTexts(), LoadFactors::kGb55001);
  EXPECT_EQ(designed, GoldenWorkedExample());
  ASSERT_EQ(in_force.size(), designed.size() + 1);
  EXPECT_EQ(in_force.front(), "荷载分项系数按 GB 55001-2021: γG=1.3, γQ=1.5");

  std::vector<std::string> expected = designed;
  expected.insert(expected.begin(), in_force.front());
  const std::vector<std::pair<std::string, std::string>> changes = {
      {"g1=1.2*g1k=0.68 kN/m", "g1=1.3*g1k=0.74 kN/m"},
      {"q1=1.4*q1k=0.42 kN/m", "q1=1.5*q1k=0.45 kN/m"},
      {"M=(1/8)*(g1+q1)*l*l=0.79 kNm", "M=(1/8)*(g1+q1)*l*l=0.85 kNm"},
      {"M=0.79 < fWsc = 1.38 (kNm)", "M=0.85 < fWsc = 1.38 (kNm)"},
      {"M=0.79 < fWst = 0.98 (kNm)", "M=0.85 < fWst = 0.98 (kNm)"},
      {"g1=1.2*g1k=1.04 kN/m", "g1=1.3*g1k=1.13 kN/m"},
      {"q1=1.4*q1k=0.70 kN/m", "q1=1.5*q1k=0.75 kN/m"},
      {"M=(1/8)*(g1+q1)*l*l=1.25 kNm", "M=(1/8)*(g1+q1)*l*l=1.35 kNm"},
      {"M2=(1/8)*q*L*L=0.504 kNm", "M2=(1/8)*q*L*L=0.540 kNm"},
      {"s1=M2/Woc=1.10 MPa", "s1=M2/Woc=1.18 MPa"},
      {"M3=(1/8)*(g1)*L*L=0.75 kNm", "M3=(1/8)*(g1)*L*L=0.81 kNm"},
      {"s2=M3/Wst+aE*M2/W01=184.31 MPa", "s2=M3/Wst+aE*M2/W01=199.42 MPa"},
  };
  for (const auto& [from, to] : changes) {
    const auto at = std::find(expected.begin(), expected.end(), from);
    ASSERT_NE(at, expected.end()) << from;
    *at = to;
  }
  EXPECT_EQ(in_force, expected);
}

// At L = 2.5 m the moments grow by (2.5/2.4)^2 = 1.0851: s2 is
// 184.31 * 1.0851 = 199.99 MPa with the designed factors and
// 199.42 * 1.0851 = 216.39 MPa with those in force, above fa = 215.
TEST(LoadFactorsTest, InForceFactorsFailWhatTheDesignedPass) {
  const BoxTexts texts = With(WorkedExampleTexts(), {{Input::L, "2.5"}});
  const std::vector<std::string> designed = ReportLines(texts, LoadFactors::kGb50009);
  const std::vector<std::string> in_force = ReportLines(texts, LoadFactors::kGb55001);
  EXPECT_EQ(LineStartingWith(designed, "s2="), "s2=M3/Wst+aE*M2/W01=199.99 MPa");
  EXPECT_EQ(LineStartingWith(designed, "s2<"), "s2<fa, 满足规范要求");
  EXPECT_EQ(LineStartingWith(in_force, "s2="), "s2=M3/Wst+aE*M2/W01=216.39 MPa");
  EXPECT_EQ(LineStartingWith(in_force, "s2>"), "s2>fa, 不满足规范要求★★★");
}

// 1.3 and 1.5 enter as extended constants, as 1.2 and 1.4 do. For some of
// these superimposed loads (0.01 to 3.00 kN/m2) the double 1.3 would store
// another g1.
TEST(LoadFactorsTest, FactorsAreExtendedConstants) {
  int told_apart = 0;
  for (int hundredths = 1; hundredths <= 300; ++hundredths) {
    const std::string sdl = std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
                            std::to_string(hundredths % 10);
    StringListReport report;
    const SlabResults r = CalculateSlab(With(WorkedExampleTexts(), {{Input::SDL, sdl}}), report, DecimalSeparator(),
                                        LoadFactors::kGb55001);
    const double g1k = r.strength.g1k;
    EXPECT_EQ(r.strength.g1, static_cast<double>(test::FromLongDouble(1.3L) * g1k)) << sdl;
    EXPECT_EQ(r.strength.q1, static_cast<double>(test::FromLongDouble(1.5L) * r.strength.q1k)) << sdl;
    EXPECT_EQ(r.construction.g1, static_cast<double>(test::FromLongDouble(1.3L) * r.construction.g1k)) << sdl;
    if (static_cast<double>(test::FromLongDouble(1.3L) * g1k) != static_cast<double>(test::FromLongDouble(1.3) * g1k))
      ++told_apart;
  }
  EXPECT_GT(told_apart, 0) << "no load here tells the two constants apart";
}

TEST(LoadFactorsTest, KeysInAnyLetterCase) {
  EXPECT_EQ(LoadFactorsNamed("gb50009"), LoadFactors::kGb50009);
  EXPECT_EQ(LoadFactorsNamed("GB55001"), LoadFactors::kGb55001);
  EXPECT_EQ(LoadFactorsNamed("gb 55001"), std::nullopt);
  EXPECT_EQ(LoadFactorsNamed(""), std::nullopt);
  try {
    LoadFactorsFromText("1.3");
    ADD_FAILURE() << "no error";
  } catch (const SlabError& e) {
    EXPECT_EQ(e.message(),
              "load_factors \"1.3\" is unknown; use gb50009 (1.2/1.4, GB 50009-2012) or gb55001 (1.3/1.5, "
              "GB 55001-2021).");
  }
  EXPECT_EQ(LoadFactorsReportLine(LoadFactors::kGb50009), "");
  EXPECT_EQ(LoadFactorsChoiceText(LoadFactors::kGb55001), "荷载分项系数 1.3/1.5 (GB 55001-2021)");
}

}  // namespace
}  // namespace slab::calc
