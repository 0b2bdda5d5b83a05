// slabcalc when the machine says no: memory that runs out, output that
// cannot be written. Every command ends with a message and a failing status.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "run_slabcalc.h"
#include "test_paths.h"

namespace slab::cli {
using namespace slab::testing;
namespace {

// Far more than a run needs, far less than the fixtures below ask for.
constexpr long kMemoryKib = 100 * 1024;

struct MemoryCase {
  const char* name;
  std::vector<std::string> args;  // FILE stands for the fixture
  std::string fixture;
};

// The sanitizers reserve terabytes of address space for their shadow memory:
// a program built with them cannot start under an address-space limit.
#if defined(__SANITIZE_ADDRESS__)
#define SLAB_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SLAB_UNDER_ADDRESS_SANITIZER 1
#endif
#endif

TEST(SlabcalcResourcesTest, OutOfMemoryEndsEveryCommandWithTheWindowsMessage) {
#ifdef SLAB_UNDER_ADDRESS_SANITIZER
  GTEST_SKIP() << "an address-space limit cannot hold a sanitized program";
#endif
  // Four million valid lines: a complete load holds one record each. (Blank
  // lines no longer do: the load stops at the first before storing the rest.)
  std::string many_models;
  for (int i = 0; i < 4'000'000; ++i) many_models += "0,A,1,2,3,4,5,6\n";
  // One cell of 40 MB: a batch holds one row at a time, but the whole row.
  const std::string one_cell = "L\n" + std::string(40'000'000, '3') + "\n";
  const MemoryCase cases[] = {
      {"Models", {"models", "--catalogue=FILE"}, many_models},
      {"ReportModel", {"report", "--model=A", "--catalogue=FILE"}, many_models},
      {"SpanTable", {"span-table", "--vary=LIVE:2", "--catalogue=FILE"}, many_models},
      {"Batch", {"batch", "FILE"}, one_cell},
  };
  slab::testing::TempDir dir;
  Launch launch;
  launch.memory_kib = kMemoryKib;
  for (const MemoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = dir.Write("fixture", c.fixture);
    std::vector<std::string> args = c.args;
    for (std::string& a : args) {
      if (const auto at = a.find("FILE"); at != std::string::npos) a.replace(at, 4, file);
    }
    const Outcome o = RunSlabcalcWith(launch, args);
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_EQ(LastLine(o.err), "Out of memory.");
  }
}

TEST(SlabcalcResourcesTest, SmallRunsFitTheMemoryLimitOfTheTestAbove) {
#ifdef SLAB_UNDER_ADDRESS_SANITIZER
  GTEST_SKIP() << "an address-space limit cannot hold a sanitized program";
#endif
  Launch launch;
  launch.memory_kib = kMemoryKib;
  const Outcome o = RunSlabcalcWith(launch, {"models", "--catalogue=" + slab::testing::TestData("span_catalogue.txt")});
  EXPECT_EQ(o.status, 0) << o.err;
}

// Rows are read, checked and written one at a time: 300,000 of them fit the
// limit that a batch holding them all (over 300 MB) would exceed.
TEST(SlabcalcResourcesTest, ManyRowsFitTheMemoryLimit) {
#ifdef SLAB_UNDER_ADDRESS_SANITIZER
  GTEST_SKIP() << "an address-space limit cannot hold a sanitized program";
#endif
  std::string schedule = "id,L,Is\n";
  for (int i = 0; i < 300'000; ++i) schedule += "r" + std::to_string(i) + ",2.4,100\n";
  slab::testing::TempDir dir;
  const std::string file = dir.Write("many.csv", schedule);
  const std::string output = (dir.path() / "results.csv").string();
  Launch launch;
  launch.memory_kib = kMemoryKib;
  const Outcome o = RunSlabcalcWith(launch, {"batch", file, "--output=" + output});
  EXPECT_EQ(o.status, 0) << o.err;
  std::ifstream results(output);
  int lines = 0;
  for (std::string line; std::getline(results, line);) ++lines;
  EXPECT_EQ(lines, 300'001);
}

TEST(SlabcalcResourcesTest, OutputThatCannotBeWrittenIsAFailure) {
  const std::string catalogue = "--catalogue=" + slab::testing::TestData("span_catalogue.txt");
  // Output beyond the buffer's size fails while the command still runs.
  slab::testing::TempDir dir;
  std::string long_list = "0,head,1,2,3,4,5,6\n";
  for (int i = 1; i <= 2000; ++i) long_list += std::to_string(i) + ",model,1,2,3,4,5,6\n";
  const std::string long_catalogue = "--catalogue=" + dir.Write("long.txt", long_list);
  const struct {
    const char* name;
    std::vector<std::string> args;
  } cases[] = {
      {"Report", {"report", "--Is=100"}},
      {"Span", {"span", "--Is=100"}},
      {"SpanTable", {"span-table", "--vary=LIVE:2", catalogue}},
      {"Models", {"models", catalogue}},
      {"ModelsJson", {"models", "--json", catalogue}},
      {"Batch", {"batch", slab::testing::TestData("batch_schedule.csv"), catalogue}},
      {"Sheet", {"sheet", "--format=html", "--Is=100"}},
      {"LongModels", {"models", long_catalogue}},
      {"LongModelsJson", {"models", "--json", long_catalogue}},
  };
  Launch launch;
  launch.stdout_file = "/dev/full";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome o = RunSlabcalcWith(launch, c.args);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "slabcalc: cannot write standard output: No space left on device\n");
  }
}

}  // namespace
}  // namespace slab::cli
