// `slabcalc report` run as a separate process: what reaches stdout, what
// reaches stderr and the exit status, for complete runs, stopped runs and
// usage errors.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <locale.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_slabcalc.h"
#include "test_paths.h"
#include "support/line_search.h"

namespace {

using slab::testing::LastLine;
using slab::testing::Lines;
using slab::testing::Outcome;
using slab::testing::RunSlabcalc;
using slab::testing::Slurp;


// Starts slabcalc report with chosen arguments and compares stdout, stderr and the exit status
// with fixed expectations. Complete runs are held against a golden file or against single lines
// picked out by their opening text. Runs that fail on their inputs exit with 1 and end stderr with
// the error text, and those that fail before any output form a parameterised table. Usage errors
// exit with 2. Inputs not given on the command line keep their default texts, so the tests also
// depend on those defaults.
std::string GoldenWorkedExample() {
  return Slurp(slab::testing::TestData("worked_example.txt"));
}

TEST(SlabcalcReportTest, WorkedExampleMatchesGoldenReport) {
  const std::string golden = GoldenWorkedExample();
  // Stops here if the golden text is empty, since a run that printed nothing would then match it.
  ASSERT_FALSE(golden.empty());
  const Outcome o = RunSlabcalc({"report", "--Is=100"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, golden);
  EXPECT_EQ(o.err, "");
  // The same inputs spelled out, blanks kept as a box keeps them.
  const Outcome spelled = RunSlabcalc({"report", "--B1= 56 ", "--B2", "15", "--B3=58", "--hs=75", "--hc=80",
                                       "--TK=1.2", "--L=2.4", "--SDL=1.5", "--CONS=1.5", "--LIVE=2.5", "--fa=215",
                                       "--fc=11.9", "--Ec=28000", "--Is", "1e2"});
  EXPECT_EQ(spelled.status, 0);
  EXPECT_EQ(spelled.out, golden);
}

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct Stopped {
  const char* name;
  std::vector<std::string> args;
  const char* message;  // last line of stderr
};

// GoogleTest prints a parameter through this operator, which it finds because it shares a
// namespace with Stopped; without it a failure would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Stopped& s) { return os << s.name; }

class StoppedRunTest : public ::testing::TestWithParam<Stopped> {};

// A run that stops before anything is written: exit 1, nothing on stdout,
// the error box text on stderr.
TEST_P(StoppedRunTest, PrintsErrorBoxTextOnly) {
  const Stopped& s = GetParam();
  const Outcome o = RunSlabcalc(s.args);
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(LastLine(o.err), s.message);
}

// NotANumber has two bad texts and expects the one in B2, which fixes the reading order.
// InvalidOperation differs from IsZero only by L=0: in floating point 0/0 is an invalid operation,
// while a nonzero number over 0 is a division by zero. For Overflow, 1e305 still fits a double,
// but Is=100 is reported as IX=1.00E+006, a factor of 10^4, and 1e309 is past the double limit of
// about 1.8e308. In the last row TK is retyped with a comma, so the first text refused is the
// default span.
INSTANTIATE_TEST_SUITE_P(
    Inputs, StoppedRunTest,
    ::testing::Values(
        Stopped{"EmptyBox", {"report", "--hc="}, "'' is not a valid floating point value."},
        Stopped{"EmptyBoxBeforeAnotherOption", {"report", "--hc=", "--Is=100"}, "'' is not a valid floating point value."},
        Stopped{"EmptyBoxAsSeparateArgument", {"report", "--hc", "", "--Is=100"},
                "'' is not a valid floating point value."},
        Stopped{"NotANumber", {"report", "--B2=abc", "--hc=xyz"}, "'abc' is not a valid floating point value."},
        Stopped{"IsZero", {"report", "--Is", "0"}, "Floating point division by zero."},
        Stopped{"DesignTimeTexts", {"report"}, "Floating point division by zero."},
        Stopped{"InvalidOperation", {"report", "--Is=0", "--L=0"}, "Invalid floating point operation."},
        Stopped{"Overflow", {"report", "--Is=1e305"}, "Floating point overflow."},
        Stopped{"CommaSymbolRejectsDesignTimeSpan",
                {"report", "--decimal-separator=,", "--TK=1,2", "--Is=100"},
                "'2.4' is not a valid floating point value."}),
    [](const auto& info) { return std::string(info.param.name); });

// A fault in the use stage keeps the lines already written on stdout.
TEST(SlabcalcReportTest, UseStageFaultKeepsHeaderAndConstructionStage) {
  const Outcome o = RunSlabcalc({"report", "--TK=0", "--Is=100"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(LastLine(o.err), "Floating point division by zero.");
  const std::vector<std::string> lines = Lines(o.out);
  // Must be an assertion that ends the test, because lines.back() below is undefined on an empty
  // vector. A complete report has 94 lines, as the comma test below expects.
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(slab::testing::PositionOf(lines, "压型钢板组合楼板计算"), 0u);
  EXPECT_EQ(slab::testing::LineStartingWith(lines, "HS="), "HS=75, HC=80, TK=0 (mm)");
  EXPECT_EQ(slab::testing::PositionOf(lines, "(一) 施工阶段计算"), 9u);
  EXPECT_EQ(lines.back(), "");
  // The kept output ends with a newline, so it breaks off between lines and not inside one.
  EXPECT_EQ(o.out.back(), '\n');
}

TEST(SlabcalcReportTest, CommaSeparatorReadsAndWrites) {
  // Each default with a fraction has to be retyped with a comma, or reading would stop at it;
  // whole numbers such as fa=215 read the same under either symbol.
  const Outcome o = RunSlabcalc({"report", "--decimal-separator=,", "--TK=1,2", "--L=2,4", "--SDL=1,5", "--CONS=1,5",
                                 "--LIVE=2,5", "--fc=11,9", "--Is=100"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  const std::vector<std::string> lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 94u);
  EXPECT_EQ(slab::testing::LineStartingWith(lines, "楼板跨度 L="), "楼板跨度 L=2,400 (m)");
  EXPECT_EQ(slab::testing::LineStartingWith(lines, "每米惯性矩 IX ="), "每米惯性矩 IX =1,00E+006 (mm4)");
  // Only computed values take the comma. The 1.2 belongs to the fixed text of the formula and
  // keeps its point.
  EXPECT_EQ(slab::testing::LineStartingWith(lines, "g1=1.2*g1k="), "g1=1.2*g1k=0,68 kN/m");
  EXPECT_EQ(slab::testing::LineStartingWith(lines, "I=(1/ae)"),
            "I=(1/ae)*(Ic+Ac*(xn-hc1)^2)+Is+Ap*(H0-XN)^2=5,75E+006 mm4");
}

// Values that look like options or carry blanks reach the calculation as typed.
TEST(SlabcalcReportTest, ValuesPassThroughAsTyped) {
  // The value stands as its own argument and begins with a dash, yet must be read as the span and
  // not as an option. A negative span is calculated, not refused.
  const Outcome negative = RunSlabcalc({"report", "--L", "-5", "--Is=100"});
  EXPECT_EQ(negative.status, 0) << negative.err;
  const std::vector<std::string> lines = Lines(negative.out);
  EXPECT_EQ(slab::testing::LineStartingWith(lines, "楼板跨度 L="), "楼板跨度 L=-5.000 (m)");

  const Outcome blanks = RunSlabcalc({"report", "--B1= 56 ", "--Is=100"});
  EXPECT_EQ(blanks.status, 0) << blanks.err;
  EXPECT_EQ(blanks.out, GoldenWorkedExample());

  // Blanks around a number are accepted but a tab is not, and the message quotes the text with the
  // tab still in it.
  const Outcome tab = RunSlabcalc({"report", "--B1=56\t", "--Is=100"});
  EXPECT_EQ(tab.status, 1);
  EXPECT_EQ(LastLine(tab.err), "'56\t' is not a valid floating point value.");
}

TEST(SlabcalcReportTest, UsageErrorsExitTwoAndHelpExitsZero) {
  // The empty list is a run without a command. A separator must be a single character and not a
  // digit, so both ab and 7 are refused.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"report", "--bogus=1"}, {"report", "--Is=100", "extra"}, {}, {"frobnicate"},
           {"report", "--decimal-separator=ab", "--Is=100"}, {"report", "--decimal-separator=7", "--Is=100"}}) {
    // Puts each argument in brackets, so a failure shows which command line was run and where each
    // argument ends.
    std::string joined;
    for (const std::string& a : args) joined += " [" + a + "]";
    SCOPED_TRACE(joined);
    const Outcome o = RunSlabcalc(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out.find("压型钢板组合楼板计算"), std::string::npos);
    EXPECT_NE(o.err, "");
  }
  const Outcome help = RunSlabcalc({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("report"), std::string::npos);
  const Outcome report_help = RunSlabcalc({"report", "--help"});
  EXPECT_EQ(report_help.status, 0);
  EXPECT_NE(report_help.out.find("--Is"), std::string::npos);
  // The version names the build and the arithmetic every digit depends on.
  const Outcome version = RunSlabcalc({"--version"});
  EXPECT_EQ(version.status, 0);
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // prefix.
  EXPECT_EQ(version.out.rfind("slabcalc 1.0.0 (commit ", 0), 0u) << version.out;
  EXPECT_NE(version.out.find("64-bit significand"), std::string::npos) << version.out;
}

#ifndef _WIN32
// The default symbol follows the locale the environment names for numbers.
// (Windows takes it from the regional settings, not from the environment.)
TEST(SlabcalcReportTest, DefaultSeparatorFollowsLocale) {
  // LC_ALL outranks the other locale variables, so the tester's own settings cannot change the
  // symbol here.
  const Outcome utf8 = RunSlabcalc({"report", "--Is=100"}, {"LC_ALL=C.UTF-8"});
  EXPECT_EQ(utf8.status, 0);
  EXPECT_EQ(utf8.out, GoldenWorkedExample());

  // Only asks whether the locale is installed. newlocale returns null if it is not, and it leaves
  // this process's own locale unchanged.
  locale_t german = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
  if (german == static_cast<locale_t>(nullptr)) {
    GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
  }
  freelocale(german);
  // No --decimal-separator is given, so the comma texts can be read only if the child took its
  // symbol from LC_ALL.
  const Outcome o = RunSlabcalc({"report", "--TK=1,2", "--L=2,4", "--SDL=1,5", "--CONS=1,5", "--LIVE=2,5",
                                 "--fc=11,9", "--Is=100"},
                                {"LC_ALL=de_DE.UTF-8"});
  EXPECT_EQ(o.status, 0) << o.err;
  const std::vector<std::string> lines = Lines(o.out);
  EXPECT_EQ(slab::testing::LineStartingWith(lines, "楼板跨度 L="), "楼板跨度 L=2,400 (m)");
}
#endif

}  // namespace
