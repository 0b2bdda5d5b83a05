// --load-factors on every command that calculates, and the load_factors
// column of a batch: the designed factors change nothing anyone has read
// before, the factors in force are named wherever results are written.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "csv_rows.h"
#include "run_slabcalc.h"
#include "slab_csv/csv_reader.h"
#include "support/line_search.h"
#include "support/temp_dir.h"
#include "test_paths.h"

namespace slab::cli {
using namespace slab::testing;
namespace {

const std::string kCatalogue = slab::testing::TestData("span_catalogue.txt");
const std::string kFactorsLine = "荷载分项系数按 GB 55001-2021: γG=1.3, γQ=1.5";

struct CommandCase {
  const char* name;
  std::vector<std::string> args;
  // A text only the output with the factors in force holds.
  std::string in_force_text;
};

class LoadFactorsOptionTest : public ::testing::TestWithParam<CommandCase> {};

// The designed factors, named or not, give today's output byte for byte;
// the factors in force, in any letter case, give the marked output.
TEST_P(LoadFactorsOptionTest, DesignedAreTheDefaultAndInForceAreNamed) {
  const CommandCase& c = GetParam();
  const Outcome plain = RunSlabcalc(c.args);
  ASSERT_EQ(plain.status, 0) << plain.err;
  std::vector<std::string> designed = c.args, in_force = c.args;
  designed.push_back("--load-factors=gb50009");
  in_force.push_back("--load-factors=GB55001");
  const Outcome d = RunSlabcalc(designed), f = RunSlabcalc(in_force);
  EXPECT_EQ(d.status, 0) << d.err;
  EXPECT_EQ(d.out, plain.out);
  ASSERT_EQ(f.status, 0) << f.err;
  EXPECT_EQ(plain.out.find(c.in_force_text), std::string::npos);
  EXPECT_NE(f.out.find(c.in_force_text), std::string::npos) << f.out.substr(0, 400);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LoadFactorsOptionTest,
    ::testing::Values(CommandCase{"Report", {"report", "--Is=100"}, kFactorsLine + "\n压型钢板组合楼板计算\n"},
                      // 2.59 m with 1.2/1.4 (s2 governs); the larger factors shorten it.
                      CommandCase{"Span", {"span", "--Is=100"}, kFactorsLine + "\n最长跨度 longest span: L=2.49 m\n"},
                      CommandCase{"SpanJson",
                                  {"span", "--Is=100", "--format=json"},
                                  "{\n  \"load_factors\": \"gb55001\",\n  \"span\": 2.49,"},
                      CommandCase{"SpanTable",
                                  {"span-table", "--catalogue=" + kCatalogue, "--vary=LIVE:2,5"},
                                  kFactorsLine + "\n型号"},
                      CommandCase{"SpanTableCsv",
                                  {"span-table", "--catalogue=" + kCatalogue, "--vary=LIVE:2", "--format=csv"},
                                  "model,load_factors,LIVE,span,"},
                      CommandCase{"SpanTableJson",
                                  {"span-table", "--catalogue=" + kCatalogue, "--vary=LIVE:2", "--format=json"},
                                  "\"load_factors\": \"gb55001\",\n  \"vary\""},
                      CommandCase{"Sheet", {"sheet", "--Is=100", "--format=html"}, "g1=1.3*g1k=0.74 kN/m"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadFactorsUsageTest, UnknownValueIsAUsageErrorNamingBoth) {
  for (const char* command : {"report", "span", "sheet"}) {
    const Outcome o = RunSlabcalc({command, "--Is=100", "--load-factors=1.3/1.5"});
    EXPECT_EQ(o.status, 2) << command;
    EXPECT_EQ(o.out, "") << command;
    EXPECT_NE(o.err.find("use gb50009 (1.2/1.4, GB 50009-2012) or gb55001 (1.3/1.5, GB 55001-2021)"), std::string::npos)
        << o.err;
  }
}

// A row's own cell decides its factors, a blank one takes the run's; the
// title block's columns of saved inputs are read and not used.
TEST(LoadFactorsBatchTest, RowCellOverridesTheRunsChoice) {
  slab::testing::TempDir dir;
  const std::string file = (dir.path() / "mixed.csv").string();
  std::ofstream(file) << "id,Is,L,Load_Factors,project,checked_by\n"
                         "in-force,100,2.5,gb55001,某办公楼,李工\n"
                         "run,100,2.5,,,\n"
                         "designed,100,2.5,GB50009,,\n"
                         "bad,100,2.5,gb2021,,\n";
  for (const std::string& run : std::vector<std::string>{"gb50009", "gb55001"}) {
    SCOPED_TRACE(run);
    const Outcome o = RunSlabcalc({"batch", file, "--load-factors=" + run});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.substr(0, o.out.find('\n')).rfind("id,load_factors,section,", 0), 0u) << o.out;
    const auto rows = RowsByColumn(o.out);
    ASSERT_EQ(rows.size(), 4u);
    // At L = 2.5 m s2 is 199.99 MPa with 1.2/1.4 and 216.39 MPa with 1.3/1.5.
    EXPECT_EQ(rows[0].at("load_factors"), "gb55001");
    EXPECT_EQ(rows[0].at("use_s2"), "216.39");
    EXPECT_EQ(rows[0].at("use_deck_stress"), "fail");
    EXPECT_EQ(rows[1].at("load_factors"), run);
    EXPECT_EQ(rows[1].at("use_s2"), run == "gb50009" ? "199.99" : "216.39");
    EXPECT_EQ(rows[2].at("load_factors"), "gb50009");
    EXPECT_EQ(rows[2].at("use_s2"), "199.99");
    EXPECT_EQ(rows[3].at("load_factors"), "gb2021");
    EXPECT_EQ(rows[3].at("use_s2"), "");
    EXPECT_EQ(rows[3].at("error"),
              "load_factors \"gb2021\" is unknown; use gb50009 (1.2/1.4, GB 50009-2012) or gb55001 (1.3/1.5, "
              "GB 55001-2021).");
  }
}

// Without the column and the option the results are as they always were.
TEST(LoadFactorsBatchTest, NoColumnWithoutTheChoice) {
  const Outcome o = RunSlabcalc({"batch", slab::testing::TestData("batch_schedule.csv"), "--catalogue=" + kCatalogue});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out.find("load_factors"), std::string::npos);
}

}  // namespace
}  // namespace slab::cli
