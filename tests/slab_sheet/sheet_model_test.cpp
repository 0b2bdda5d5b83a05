// The sheet's summary must agree with the report digit for digit, and its
// chart with the summary, for every kind of slab the report distinguishes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "slab_sheet/sheet.h"
#include "slab_sheet/sheet_date.h"
#include "slab_calc/slab_error.h"
#include "sheet_files.h"
#include "support/report_lines.h"

namespace slab::sheet {
namespace {

using slab::testing::Request;
using slab::calc::Input;
using slab::testing::ExactText;
using slab::testing::Prepare;
using slab::testing::With;
using slab::testing::WorkedExampleTexts;
using slab::design::Check;
using slab::design::Verdict;

// Where the report prints the two sides of a check (its verdicts are read
// as the command line's tests read them, so the two cannot drift apart). A
// side is the text after `prefix` up to the next blank, on the
// `occurrence`-th line that holds the prefix.
struct PrintedSide {
  const char* prefix;
  int occurrence;
  const char* within = "";  // only lines holding this text count
};
struct ReportCheck {
  Check check;
  PrintedSide acting;
  std::vector<PrintedSide> limit;  // alternatives; none for a strength input
};

const std::vector<ReportCheck> kReportChecks = {
    {Check::ConstructionTopFibre, {"M=", 1, " fWsc = "}, {{"fWsc = ", 1}}},
    {Check::ConstructionBottomFibre, {"M=", 1, " fWst = "}, {{"fWst = ", 1}}},
    {Check::ConstructionDeflection, {"v=5(qk+gk)*L^4/(384*Es*Is)=", 1}, {{"[v]=min(l/180,20)=", 1}}},
    {Check::Capacity, {"M=(1/8)*(g1+q1)*l*l=", 2}, {{"0.8*a1*fc*x*B*yp=", 1}, {"0.8*(a1*fc*hc*B*yp1+Ap2*f*yp2)=", 1}}},
    {Check::ConcreteStress, {"s1=M2/Woc=", 1}, {}},
    {Check::DeckStress, {"s2=M3/Wst+aE*M2/W01=", 1}, {}},
    {Check::UseDeflection, {"v=(5/384)*(qk*L^4/Bs+gk*L^4/Bl)=", 1}, {{"[v]=L/360=", 1}}},
};

std::optional<std::string> Printed(const std::vector<std::string>& lines, const PrintedSide& side) {
  int seen = 0;
  for (const std::string& line : lines) {
    const std::size_t at = line.find(side.prefix);
    if (at == std::string::npos || line.find(side.within) == std::string::npos || ++seen < side.occurrence) continue;
    const std::size_t from = at + std::string(side.prefix).size();
    return line.substr(from, line.find(' ', from) - from);
  }
  return std::nullopt;
}

// "P", "F" or "-" per check in report order: what the case is there to show.
std::string VerdictPattern(const std::vector<SummaryRow>& rows) {
  std::string p;
  for (const SummaryRow& r : rows) p += r.verdict == Verdict::Pass ? 'P' : r.verdict == Verdict::Fail ? 'F' : '-';
  return p;
}

// The slab with the strength set to the stored stress it bounds.
slab::calc::BoxTexts StressTie(const slab::calc::BoxTexts& base, Check check) {
  const auto p = Prepare(base);
  const slab::calc::UseStageStrength u = slab::calc::FormUseStageStrength(p.in, p.s);
  const bool concrete = check == Check::ConcreteStress;
  return With(base, {{concrete ? Input::fc : Input::fa, ExactText(concrete ? u.s1 : u.s2)}});
}

struct SheetCase {
  const char* name;
  slab::calc::BoxTexts texts;
  const char* separator;
  const char* verdicts;
};

const std::vector<SheetCase>& Cases() {
  static const std::vector<SheetCase> cases = {
      {"FirstTypePassing", WorkedExampleTexts(), ".", "PPPPPPP"},
      {"SecondType", With(WorkedExampleTexts(), {{Input::hc, "20"}, {Input::TK, "2"}}), ".", "PPPPPPP"},
      {"FailingChecks", With(WorkedExampleTexts(), {{Input::L, "6"}}), ".", "FFFFPFF"},
      {"ZeroSpanLeavesDeflectionOpen", With(WorkedExampleTexts(), {{Input::L, "0"}}), ".", "PPFPPP-"},
      {"ConcreteStressTie", StressTie(With(WorkedExampleTexts(), {{Input::L, "6"}}), Check::ConcreteStress), ".", "FFFF-FF"},
      {"DeckStressTie", StressTie(WorkedExampleTexts(), Check::DeckStress), ".", "PPPPP-P"},
      {"CommaSeparator",
       With(WorkedExampleTexts(), {{Input::TK, "1,2"}, {Input::L, "2,4"}, {Input::SDL, "1,5"}, {Input::CONS, "1,5"},
                                   {Input::LIVE, "2,5"}, {Input::fc, "11,9"}}),
       ",", "PPPPPPP"},
  };
  return cases;
}

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

class SheetModelTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetModelTest, SummaryMatchesTheReport) {
  const SheetCase& c = GetParam();
  const Sheet s = MakeSheet(Request(c.texts, c.separator));
  const slab::testing::RunResult run =
      slab::testing::RunCalculation(c.texts, slab::calc::DecimalSeparator(c.separator));
  ASSERT_EQ(run.error, "");
  EXPECT_EQ(s.report, run.lines);
  ASSERT_EQ(s.summary.size(), kReportChecks.size());
  ASSERT_EQ(slab::testing::kVerdictLines.size(), kReportChecks.size());
  EXPECT_EQ(VerdictPattern(s.summary), c.verdicts);
  for (std::size_t i = 0; i < kReportChecks.size(); ++i) {
    const ReportCheck& rc = kReportChecks[i];
    const SummaryRow& row = s.summary[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.check, rc.check);
    EXPECT_EQ(std::optional(row.acting), Printed(run.lines, rc.acting));
    if (!rc.limit.empty()) {
      std::optional<std::string> limit;
      for (const PrintedSide& side : rc.limit) limit = limit ? limit : Printed(run.lines, side);
      EXPECT_EQ(std::optional(row.limit), limit);
    }
    ASSERT_EQ(slab::testing::kVerdictLines[i].check, rc.check);
    EXPECT_EQ(row.verdict, slab::testing::VerdictInReport(run.lines, slab::testing::kVerdictLines[i]));
    EXPECT_EQ(row.verdict_text, row.verdict == Verdict::Pass   ? "满足"
                                : row.verdict == Verdict::Fail ? "不满足"
                                                               : kNoVerdictText);
    if (row.ratio) {
      EXPECT_NE(row.ratio_text.find(c.separator), std::string::npos) << row.ratio_text;
    } else {
      EXPECT_EQ(row.ratio_text, kNoRatioText);
    }
  }
  EXPECT_EQ(s.overall.passes, std::string(c.verdicts).find('F') == std::string::npos);
}

// Whatever the checks' table says, a ratio printed beside a verdict must
// read as that verdict: below 1 exactly when it passes, exactly 1 where the
// report gives none; and its text is the ratio it stands for.
TEST_P(SheetModelTest, RatioIsBelowOneExactlyWhenTheCheckPasses) {
  const SheetCase& c = GetParam();
  const Sheet s = MakeSheet(Request(c.texts, c.separator));
  for (const SummaryRow& row : s.summary) {
    SCOPED_TRACE(row.name);
    if (!row.ratio) continue;
    if (row.verdict == Verdict::None) {
      EXPECT_EQ(*row.ratio, 1.0);
    } else {
      EXPECT_EQ(*row.ratio < 1, row.verdict == Verdict::Pass) << row.ratio_text;
    }
    std::string text = row.ratio_text;
    std::replace(text.begin(), text.end(), *c.separator, '.');
    EXPECT_NEAR(std::stod(text), *row.ratio, 0.0005 + 1e-12) << row.ratio_text;
  }
}

// The chart is computed by the span search's evaluation; at the typed span
// it must give the summary's ratios exactly.
TEST_P(SheetModelTest, ChartAtTheTypedSpanGivesTheSummaryRatios) {
  const SheetCase& c = GetParam();
  const Sheet s = MakeSheet(Request(c.texts, c.separator));
  const int typed = static_cast<int>(s.chart.current_span * 100 + 0.5);
  const auto at = std::find_if(s.chart.points.begin(), s.chart.points.end(),
                               [typed](const ChartPoint& p) { return p.hundredths == typed; });
  if (typed < s.chart.first_hundredths) {
    EXPECT_EQ(at, s.chart.points.end());
    return;
  }
  ASSERT_NE(at, s.chart.points.end()) << "the typed span is not on the chart";
  for (std::size_t i = 0; i < s.summary.size(); ++i) {
    SCOPED_TRACE(s.summary[i].name);
    EXPECT_EQ(at->ratios[i], s.summary[i].ratio);
    EXPECT_EQ(s.chart.current[i], s.summary[i].ratio);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetModelTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SheetModelTest, StrengthLimitsAndRatiosOfTheWorkedExample) {
  const Sheet s = MakeSheet(Request(WorkedExampleTexts()));
  EXPECT_EQ(s.summary[4].limit, "11.90");
  EXPECT_EQ(s.summary[5].limit, "215.00");
  EXPECT_EQ(s.summary[0].ratio_text, "0.575");  // 0.791374 / 1.376878
  EXPECT_EQ(s.summary[6].ratio_text, "0.122");  // 0.81... / 6.666...
  EXPECT_EQ(s.overall.text, "结论：各项验算均满足设计要求");
}

TEST(SheetModelTest, ChartRunsFromHalfAMetreToAFifthBeyondTheLongestSpan) {
  const Sheet s = MakeSheet(Request(WorkedExampleTexts()));
  EXPECT_EQ(s.chart.longest_text, "2.59");
  EXPECT_EQ(s.chart.governing, "使用阶段压型钢板应力");
  EXPECT_EQ(s.chart.first_hundredths, 50);
  EXPECT_EQ(s.chart.last_hundredths, 600);  // 2.59 * 1.2 is under the 6 m floor
  EXPECT_EQ(s.chart.points.front().hundredths, 50);
  EXPECT_EQ(s.chart.points.back().hundredths, 600);

  const Sheet strong = MakeSheet(Request(With(WorkedExampleTexts(), {{Input::LIVE, "0.5"}, {Input::fa, "2000"},
                                                                     {Input::fc, "200"}, {Input::Is, "10000"}})));
  ASSERT_FALSE(strong.chart.longest_text.empty());
  const int longest = static_cast<int>(std::stod(strong.chart.longest_text) * 100 + 0.5);
  ASSERT_GT(longest * 6 / 5, 600) << "the case must reach past the 6 m floor";
  EXPECT_EQ(strong.chart.last_hundredths, (longest * 6 + 4) / 5);
}

// The chart and the longest span are worked with the sheet's load factors,
// as its summary is: at the typed span the two agree, and differ from the
// other factors' wherever design loads act (deflections take the
// characteristic loads), and the larger factors shorten the span.
TEST(SheetModelTest, ChartUsesTheSheetsLoadFactors) {
  auto request = Request(WorkedExampleTexts());
  const Sheet designed = MakeSheet(request);
  request.factors = slab::calc::LoadFactors::kGb55001;
  const Sheet in_force = MakeSheet(request);
  const auto at = std::find_if(in_force.chart.points.begin(), in_force.chart.points.end(),
                               [](const ChartPoint& p) { return p.hundredths == 240; });
  ASSERT_NE(at, in_force.chart.points.end());
  for (std::size_t i = 0; i < in_force.summary.size(); ++i) {
    SCOPED_TRACE(in_force.summary[i].name);
    EXPECT_EQ(at->ratios[i], in_force.summary[i].ratio);
    const Check check = in_force.summary[i].check;
    if (check == Check::ConstructionDeflection || check == Check::UseDeflection) {
      EXPECT_EQ(*in_force.summary[i].ratio, *designed.summary[i].ratio);
    } else {
      EXPECT_GT(*in_force.summary[i].ratio, *designed.summary[i].ratio);
    }
  }
  EXPECT_LT(std::stod(in_force.chart.longest_text), std::stod(designed.chart.longest_text));
}

TEST(SheetModelTest, OverallNamesTheFailingChecksAndTheOpenOnes) {
  const Sheet failing = MakeSheet(Request(With(WorkedExampleTexts(), {{Input::L, "6"}})));
  EXPECT_FALSE(failing.overall.passes);
  EXPECT_NE(failing.overall.text.find("施工阶段挠度"), std::string::npos);
  EXPECT_EQ(failing.overall.text.find("使用阶段混凝土顶面应力"), std::string::npos);
  const Sheet open = MakeSheet(Request(StressTie(WorkedExampleTexts(), Check::DeckStress)));
  EXPECT_TRUE(open.overall.passes);
  EXPECT_EQ(open.overall.text, "结论：无不满足项；使用阶段压型钢板应力两值相等，报告未下结论");
}

TEST(SheetModelTest, ABadTextGivesCalculatesMessageAndNoSheet) {
  try {
    MakeSheet(Request(With(WorkedExampleTexts(), {{Input::hc, "8o"}})));
    FAIL() << "a sheet was made";
  } catch (const slab::calc::SlabError& e) {
    EXPECT_STREQ(e.what(), "'8o' is not a valid floating point value");
  }
  EXPECT_THROW(MakeSheet(Request(With(WorkedExampleTexts(), {{Input::Is, "0"}}))), slab::calc::SlabError);
}

TEST(SheetModelTest, InputsKeepTheTypedTextsAndTheWindowsLabels) {
  const Sheet s = MakeSheet(Request(With(WorkedExampleTexts(), {{Input::B1, " 56 "}})));
  ASSERT_EQ(s.inputs.size(), slab::calc::kInputCount);
  EXPECT_EQ(s.inputs[0].text, " 56 ");
  EXPECT_EQ(s.inputs[0].label, "压型钢板宽度B1(mm)");
  EXPECT_EQ(s.inputs[slab::calc::Index(Input::L)].label, "楼板跨度(m)");
  EXPECT_EQ(s.inputs[slab::calc::Index(Input::Is)].label, "每米压板惯性矩Is(cm4/m)");
  EXPECT_EQ(s.Footer(2, 3), "comb_slab 1.0.0, 第 2 页 共 3 页");
}

// The window's labels stay; the sheet names what B1 to B3 measure, fa as the
// design strength it is, and typesets the units.
TEST(SheetModelTest, SheetNamesAndUnitsOfTheInputs) {
  const Sheet s = MakeSheet(Request(WorkedExampleTexts()));
  const std::vector<std::pair<Input, std::pair<const char*, const char*>>> expected = {
      {Input::B1, {"压型钢板上翼缘宽度", "mm"}},  {Input::B2, {"压型钢板腹板水平投影宽度", "mm"}},
      {Input::B3, {"压型钢板下翼缘宽度", "mm"}},  {Input::fa, {"压型钢板强度设计值", "MPa"}},
      {Input::SDL, {"附加恒载", "kN/m²"}},        {Input::Is, {"每米压板惯性矩", "cm⁴/m"}},
  };
  for (const auto& [input, name_unit] : expected) {
    const InputRow& row = s.inputs[slab::calc::Index(input)];
    EXPECT_EQ(row.name, name_unit.first) << row.symbol;
    EXPECT_EQ(row.unit, name_unit.second) << row.symbol;
  }
  EXPECT_EQ(s.inputs[slab::calc::Index(Input::fa)].label, "钢板屈服强度fa(MPa)");
  for (const SummaryRow& row : s.summary) EXPECT_NE(row.unit, "kNm") << row.name;
  EXPECT_EQ(s.summary[0].unit, "kN·m");
  EXPECT_EQ(s.sketch.h_text, "155");
}

}  // namespace
}  // namespace slab::sheet

namespace {

// The clock's date is read on the user's calendar, so the tests name the
// zone: China's (UTC+8, no summer time) unless a case says otherwise.
class SheetDateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    UseZone("CST-8");
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  static void UseZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(SheetDateTest, FollowsSourceDateEpochWhenItIsAWholeNumber) {
  const std::time_t now = 1767312000 + 86400 * 3;  // 2026-01-05 00:00 UTC
  EXPECT_EQ(slab::sheet::SheetDate("1767312000", now), "2026-01-02");
  EXPECT_EQ(slab::sheet::SheetDate("1767398399", now), "2026-01-02");  // its last second
  // Not a whole number of seconds, or one that falls on no calendar day.
  for (const char* ignored : {"", "12x", "-5", " 1", "9223372036854775807", "99999999999999999999"}) {
    EXPECT_EQ(slab::sheet::SheetDate(ignored, now), "2026-01-05") << ignored;
  }
  EXPECT_EQ(slab::sheet::SheetDate(nullptr, now), "2026-01-05");
}

// The clock gives the local day; SOURCE_DATE_EPOCH stays in UTC, so that
// a reproducible build does not depend on where it runs.
TEST_F(SheetDateTest, ClockDateIsTheLocalDaySourceDateEpochStaysUtc) {
  struct ZoneCase {
    const char* zone;
    const char* date;
  };
  const std::time_t evening = 1767312000 + 86400 * 2 + 20 * 3600;  // 2026-01-04 20:00 UTC
  for (const ZoneCase c : {ZoneCase{"CST-8", "2026-01-05"}, ZoneCase{"UTC0", "2026-01-04"},
                           ZoneCase{"EST5", "2026-01-04"}, ZoneCase{"NZST-12", "2026-01-05"}}) {
    UseZone(c.zone);
    EXPECT_EQ(slab::sheet::SheetDate(nullptr, evening), c.date) << c.zone;
    EXPECT_EQ(slab::sheet::SheetDate("", evening), c.date) << c.zone;
    EXPECT_EQ(slab::sheet::SheetDate(std::to_string(evening).c_str(), 0), "2026-01-04") << c.zone;
  }
  // Just after midnight UTC it is still the evening before in New York.
  UseZone("EST5");
  EXPECT_EQ(slab::sheet::SheetDate(nullptr, 1767312000 + 86400 * 3 + 3600), "2026-01-04");
}

}  // namespace
