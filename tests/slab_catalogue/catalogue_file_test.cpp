/*
 * Loads deck catalogues by file name and checks both what the catalogue then holds and what
 * becomes of the file. Each test writes its input into the fixture's own temporary directory and
 * loads it through the catalogue of the base fixture, so a refused load can be compared with the
 * state an earlier one left. Expected messages quote the path followed by the system's reason,
 * which mostly comes from helpers because its wording depends on the platform.
 */
#include "slab_catalogue/catalogue_file.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>

#include "support/catalogue_fixture.h"
#include "support/slab_test_support.h"
#include "support/system_reasons.h"
#include "support/temp_dir.h"

namespace slab::catalogue {
using namespace slab::testing;
namespace {

namespace fs = std::filesystem;

// Runs the window's load in `dir` with the default name, as the window does.
class CurrentDirectory {
 public:
  // The old directory is saved in the initialiser, before the body changes it.
  explicit CurrentDirectory(const fs::path& dir) : saved_(fs::current_path()) { fs::current_path(dir); }
  // Runs before the fixture's TempDir is destroyed, so the process has left that directory when it
  // is removed.
  ~CurrentDirectory() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

class CatalogueFileTest : public CatalogueTest {
 protected:
  TempDir dir;
};

TEST_F(CatalogueFileTest, DefaultNameIsLookedUpInTheCurrentDirectory) {
  dir.Write("SECTION.TXT", kThreeLines);
  const CurrentDirectory here(dir.path());
  LoadFile(slab::catalogue::kCatalogueFileName);
  EXPECT_EQ(Listed().size(), 2u);
  EXPECT_EQ(Picked(0), Texts("61", "14", "50", "70", "0.8", "76.57"));

  // Built from current_path() rather than dir.path(), since the two may spell one directory
  // differently, for instance through a symbolic link.
  const fs::path absolute = fs::current_path() / "missing.txt";
  EXPECT_EQ(LoadFileError("missing.txt"),
            "Cannot open file \"" + absolute.string() + "\". " + MissingFileReason());
}

TEST_F(CatalogueFileTest, FileThatCannotBeOpenedChangesNothing) {
  // Gives the refused loads below a state to keep; an empty catalogue could not show a loss.
  Load(kThreeLines);
  const std::string missing = (dir.path() / "SECTION.TXT").string();

  EXPECT_EQ(LoadFileError(missing), "Cannot open file \"" + missing + "\". " + MissingFileReason());
  EXPECT_TRUE(load.names_read.empty());
  EXPECT_EQ(LoadFileError(dir.path().string()),
            "Cannot open file \"" + dir.path().string() + "\". " + FolderReason());
  EXPECT_TRUE(load.names_read.empty());

  EXPECT_EQ(catalogue.LineCount(), 3);
  EXPECT_EQ(catalogue.RecordCount(), 4u);
  EXPECT_EQ(catalogue.Record(1).Model, "YX70-200-600");
  EXPECT_EQ(Picked(0), Texts("61", "14", "50", "70", "0.8", "76.57"));
}

TEST_F(CatalogueFileTest, UnreadableFileGivesTheSystemReason) {
#ifdef _WIN32
  GTEST_SKIP() << "no file permission here takes reading away; Windows' refusals are tested with the device names";
#else
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
#endif
  const std::string file = dir.Write("SECTION.TXT", kThreeLines);
  fs::permissions(file, fs::perms::none);
  EXPECT_EQ(LoadFileError(file), "Cannot open file \"" + file + "\". Permission denied");
  // Nothing was loaded before, so zero means the refused load added no lines.
  EXPECT_EQ(catalogue.LineCount(), 0);
}

TEST_F(CatalogueFileTest, CatalogueIsNeverWritten) {
  const std::string bytes = "0,A,1,2,3,4,5,6\r\n1,B,7,8,9,10,11,12\r\n";
  const std::string good = dir.Write("good.txt", bytes);
  // The extra line end leaves an empty third line, the only difference from the good file.
  const std::string bad = dir.Write("bad.txt", bytes + "\r\n");
  // Whole seconds: Windows keeps file times in steps of 100 ns only.
  const auto past = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now()) -
                    std::chrono::hours(24 * 400);
  // With times 400 days back, a write would show even if it left the same bytes.
  fs::last_write_time(good, past);
  fs::last_write_time(bad, past);

  LoadFile(good);
  LoadFileError(bad);
  LoadFile(good);

  EXPECT_EQ(Listed(), Names{"B"});
  for (const auto& file : {good, bad}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(slab::testing::ReadFile(file), file == good ? bytes : bytes + "\r\n");
    EXPECT_EQ(fs::last_write_time(file), past);
  }
}

}  // namespace
}  // namespace slab::catalogue
