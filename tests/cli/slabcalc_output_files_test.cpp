// Output files as a user meets them: a file the user may not write is
// refused as the shell refuses it, a name as long as the system allows is
// written, a device is written directly, and an interrupted run leaves no
// temporary file behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "run_slabcalc.h"
#include "support/system_reasons.h"
#include "support/temp_dir.h"

#ifndef _WIN32
extern char** environ;
#endif

namespace {

using slab::testing::FolderListing;
using slab::testing::Outcome;
using slab::testing::RunSlabcalc;
using slab::testing::Slurp;

#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";
#else
constexpr const char* kNullDevice = "/dev/null";
#endif

// Both commands that write files, each naming its output last.
std::vector<std::vector<std::string>> Writers(const std::string& schedule) {
  return {{"batch", schedule, "--output="}, {"sheet", "--format=html", "--Is=100", "--output="}};
}

TEST(SlabcalcOutputFilesTest, ReadOnlyOutputIsRefusedAndKept) {
#ifndef _WIN32
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file, as with the shell's >";
#endif
  const slab::testing::TempDir temp;
  const std::string schedule = temp.Write("in.csv", "id,L\na,3\n");
  for (std::vector<std::string> args : Writers(schedule)) {
    SCOPED_TRACE(args[0]);
    const std::string output = temp.Write("kept.out", "old\n");
    std::filesystem::permissions(output, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    args.back() += output;
    const Outcome o = RunSlabcalc(args);
    EXPECT_EQ(o.status, 1);
#ifdef _WIN32
    EXPECT_EQ(o.err,
              "Cannot write file \"" + output + "\". " + slab::testing::WindowsReason(ERROR_ACCESS_DENIED) + ".\n");
#else
    EXPECT_EQ(o.err, "Cannot write file \"" + output + "\". Permission denied.\n");
#endif
    EXPECT_EQ(Slurp(output), "old\n");
    EXPECT_EQ(FolderListing(temp.path()), (std::vector<std::string>{"in.csv", "kept.out"}));
    std::filesystem::permissions(output, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    std::filesystem::remove(output);
  }
}

// A temporary name made from a name of 250 bytes would be too long.
TEST(SlabcalcOutputFilesTest, LongestNamesAndDevicesAreWritten) {
  const slab::testing::TempDir temp;
  const std::string schedule = temp.Write("in.csv", "id,L\na,3\n");
  const std::string long_name = std::string(245, 'x') + ".html";
  for (std::vector<std::string> args : Writers(schedule)) {
    SCOPED_TRACE(args[0]);
    std::vector<std::string> to_device = args;
    to_device.back() += kNullDevice;
    const Outcome device = RunSlabcalc(to_device);
    EXPECT_EQ(device.status, 0) << device.err;
    EXPECT_EQ(device.err, "");

    args.back() += (temp.path() / long_name).string();
    const Outcome o = RunSlabcalc(args);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_FALSE(Slurp((temp.path() / long_name).string()).empty());
    EXPECT_EQ(FolderListing(temp.path()), (std::vector<std::string>{"in.csv", long_name}));
    std::filesystem::remove(temp.path() / long_name);
  }
}

#ifndef _WIN32
// Stopped while it writes, by SIGTERM or SIGINT, a batch leaves the old
// output as it was and no temporary file beside it.
TEST(SlabcalcOutputFilesTest, InterruptedBatchLeavesNoTemporaryFile) {
  const slab::testing::TempDir temp;
  std::string schedule = "id,L,Is\n";
  for (int i = 0; i < 200000; ++i) schedule += "r" + std::to_string(i) + ",2.4,100\n";
  const std::string input = temp.Write("in.csv", schedule);
  const std::string output = temp.Write("out.csv", "old results\n");
  for (const int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal_number);
    std::vector<std::string> args = {SLABCALC_PATH, "batch", input, "--output=" + output};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, SLABCALC_PATH, nullptr, nullptr, argv.data(), environ), 0);
    // Waits for the temporary file, then stops the program while it writes.
    bool seen = false;
    for (int i = 0; i < 20000 && !seen; ++i) {
      seen = FolderListing(temp.path()).size() > 2;
      if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(seen) << "no temporary file appeared";
    ::kill(pid, signal_number);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), signal_number);
    }
    EXPECT_EQ(FolderListing(temp.path()), (std::vector<std::string>{"in.csv", "out.csv"}));
    EXPECT_EQ(Slurp(output), "old results\n");
  }
}
#endif

}  // namespace
