// Every way slabcalc fails to read or write a file, worded as the windows'
// error boxes word it, with the system's reason, and nothing left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/system_reasons.h"
#include "support/temp_dir.h"
#include "run_slabcalc.h"

namespace {

using slab::testing::FolderListing;
using slab::testing::RunSlabcalc;

#ifdef _WIN32
// Windows has a separate error for a missing folder on the way to a file, and refuses to write to
// a folder as access denied, so these two reasons differ from those for reading.
std::string PathMissingReason() { return slab::testing::WindowsReason(ERROR_PATH_NOT_FOUND); }
std::string NotAFileToWriteReason() { return slab::testing::WindowsReason(ERROR_ACCESS_DENIED); }
#else
std::string PathMissingReason() { return "No such file or directory"; }
std::string NotAFileToWriteReason() { return "Is a directory"; }
#endif

// err is the whole of standard error, so a second message or a missing line end fails the case
// too.
struct FileFailure {
  const char* name;
  std::vector<std::string> args;
  std::string err;
};

TEST(SlabcalcFileFailureTest, OneWordingPerFailureWithTheSystemsReason) {
  const slab::testing::TempDir temp;
  // A schedule that can be read, so the cases with a bad --output can fail only on the output.
  const std::string schedule = temp.Write("in.csv", "id,L\na,3\n");
  // Serves both as an input and as an output that is a folder.
  std::filesystem::create_directory(temp.path() / "taken");
  const std::string missing = (temp.path() / "none.csv").string();
  const std::string folder = (temp.path() / "taken").string();
  // The folder "none" is never made, so it is the parent that is missing and not just the file.
  const std::string no_folder = (temp.path() / "none" / "out.csv").string();
  // This helper and the next hold the two wordings once; the reason is passed without its full
  // stop, which they add.
  const auto open = [](const std::string& file, const std::string& reason) {
    return "Cannot open file \"" + file + "\". " + reason + ".\n";
  };
  const auto write = [](const std::string& file, const std::string& reason) {
    return "Cannot write file \"" + file + "\". " + reason + ".\n";
  };
  const FileFailure cases[] = {
      {"BatchInputMissing", {"batch", missing}, open(missing, slab::testing::MissingFileReason())},
      {"BatchInputIsAFolder", {"batch", folder}, open(folder, slab::testing::FolderReason())},
      {"CatalogueMissing", {"models", "--catalogue=" + missing}, open(missing, slab::testing::MissingFileReason())},
      {"BatchOutputInAMissingFolder",
       {"batch", schedule, "--output=" + no_folder},
       write(no_folder, PathMissingReason())},
      {"BatchOutputIsAFolder", {"batch", schedule, "--output=" + folder}, write(folder, NotAFileToWriteReason())},
      {"SheetOutputInAMissingFolder",
       {"sheet", "--format=html", "--Is=100", "--output=" + no_folder},
       write(no_folder, PathMissingReason())},
      {"SheetOutputIsAFolder",
       {"sheet", "--format=html", "--Is=100", "--output=" + folder},
       write(folder, NotAFileToWriteReason())},
  };
  for (const FileFailure& c : cases) {
    SCOPED_TRACE(c.name);
    const slab::testing::Outcome o = RunSlabcalc(c.args);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, c.err);
    // Checked after each case, as all of them share the folder: a partial or temporary file would
    // add a name here.
    EXPECT_EQ(FolderListing(temp.path()), (std::vector<std::string>{"in.csv", "taken"}));
    // When the output path is a folder, a temporary file could also have been left inside it,
    // where the listing above would not show it.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
  }
}

}  // namespace
