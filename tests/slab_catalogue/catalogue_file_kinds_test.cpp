// Whatever sits at the catalogue's name (a directory, a FIFO, a device, a
// socket, a file only its owner may read, a file of 200 MB or of 1 MB lines,
// a file removed or rewritten since the last load), a load ends promptly
// with a clear message and nothing changed, or loads what the file holds.
// No load writes the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/catalogue_fixture.h"
#include "slab_catalogue/catalogue_file.h"
#include "catalogue_file_kinds_fixture.h"
#include "support/file_kinds.h"
#include "support/temp_dir.h"

namespace slab::catalogue {
using namespace slab::testing;
namespace {

namespace fs = std::filesystem;

// A FIFO would hold the load at the open until some writer came, a device
// such as /dev/zero would never end: only a regular file is read.
TEST_F(CatalogueFileKindsTest, OnlyARegularFileIsRead) {
  const fs::path fifo = dir.path() / "fifo";
  const FifoGuard fifo_guard(fifo);
  const fs::path socket = dir.path() / "socket";
  const BoundSocket bound(socket);
  const fs::path link_to_fifo = dir.path() / "SECTION.TXT";
  fs::create_symlink(fifo, link_to_fifo);

  const struct {
    fs::path file;
    const char* reason;
  } cases[] = {
      {dir.path(), "Is a directory"},
      {fifo, "Not a regular file"},
      {link_to_fifo, "Not a regular file"},
      {"/dev/zero", "Not a regular file"},
      {"/dev/null", "Not a regular file"},
      {socket, "No such device or address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    EXPECT_EQ(LoadFileError(c.file.string()), CannotOpen(c.file, c.reason));
    ExpectStateOfTheFirstLoad();
  }
}

// File modes do not bind root, and CI runs as root: the load then runs as
// the user nobody in a child process.
TEST_F(CatalogueFileKindsTest, UnreadableFileGivesPermissionDenied) {
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const fs::path readable = dir.Write("readable.txt", kThreeLines);
  const fs::path unreadable = dir.Write("SECTION.TXT", kThreeLines);
  fs::permissions(readable, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(unreadable, fs::perms::none);
  const FileStamp before = FileStamp::Of(unreadable);

  auto outcome = [](const fs::path& file) {
    slab::catalogue::DeckCatalogue c;
    const slab::catalogue::CatalogueLoad load = c.LoadSections(file.string(), slab::calc::DecimalSeparator());
    return load.error.value_or("loaded " + std::to_string(c.LineCount()) + " lines");
  };
  if (geteuid() == 0) {
    const std::optional<std::string> as_nobody = RunAsNobody([&] { return outcome(readable); });
    if (!as_nobody) GTEST_SKIP() << "running as root without the right to become another user";
    // The directory lets another user through: only the file's mode refuses.
    EXPECT_EQ(*as_nobody, "loaded 3 lines");
    EXPECT_EQ(RunAsNobody([&] { return outcome(unreadable); }), CannotOpen(unreadable, "Permission denied"));
  } else {
    EXPECT_EQ(outcome(unreadable), CannotOpen(unreadable, "Permission denied"));
    EXPECT_EQ(LoadFileError(unreadable.string()), CannotOpen(unreadable, "Permission denied"));
    ExpectStateOfTheFirstLoad();
  }
  EXPECT_EQ(FileStamp::Of(unreadable), before);
}

// 200 MB: the load reads the file whole and what it holds decides. A tail of
// blanks is trimmed from the last column; a NUL byte ends the text.
TEST_F(CatalogueFileKindsTest, TwoHundredMegabyteFileLoads) {
  constexpr std::size_t kTail = 200u << 20;
  const struct {
    const char* name;
    char tail;
  } cases[] = {{"BlankTail", ' '}, {"NulTail", '\0'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir.path() / c.name;
    WriteLargeFile(file, "0,A,1,2,3,4,5,6\n1,B,0.8,76.57,70,61,14,50\n2,C,1,52.39,51,47.3,10.2,135", c.tail, kTail);
    ASSERT_GT(fs::file_size(file), kTail);
    LoadFile(file.string());
    EXPECT_EQ(catalogue.LineCount(), 3);
    EXPECT_EQ(catalogue.Record(2).B3, 135);
    EXPECT_EQ(Listed(), (Names{"B", "C"}));
    EXPECT_EQ(Picked(0), Texts("61", "14", "50", "70", "0.8", "76.57"));
    fs::remove(file);
  }
}

// Lines of a megabyte: a long name, a long run of extra columns, long blanks
// around a number all load; a long column that is no number is quoted whole.
TEST_F(CatalogueFileKindsTest, MegabyteLinesLoadOrAreQuotedWhole) {
  constexpr std::size_t kMegabyte = 1u << 20;
  const std::string long_name = "YX" + std::string(kMegabyte, 'N');
  std::string extra_columns;
  while (extra_columns.size() < kMegabyte) extra_columns += ",9";
  const std::string blanks(kMegabyte, ' ');
  const std::string text = "0," + long_name + ",1,2,3,4,5,6\n" +              //
                           "1,B,0.8,76.57,70,61,14,50" + extra_columns + "\n" +  //
                           "2,C," + blanks + "1" + blanks + ",52.39,51,47.3,10.2,135\n";
  const fs::path file = dir.Write("SECTION.TXT", text);
  const FileStamp before = FileStamp::Of(file);

  LoadFile(file.string());
  EXPECT_EQ(catalogue.Record(0).Model, long_name);
  EXPECT_EQ(catalogue.Record(1).B3, 50);
  EXPECT_EQ(catalogue.Record(2).TK, 1);
  EXPECT_EQ(Listed(), (Names{"B", "C"}));

  const std::string bad_column(kMegabyte, 'x');
  const fs::path bad = dir.Write("bad.txt", "0,A," + bad_column + ",2,3,4,5,6\n");
  EXPECT_EQ(LoadFileError(bad.string()), "'" + bad_column + "' is not a valid floating point value");
  EXPECT_EQ(FileStamp::Of(file), before);
}

// Nothing of a file is kept between loads: each load reads what the name
// holds now, also when size and time of modification are the same as before.
TEST_F(CatalogueFileKindsTest, FileChangedBetweenLoadsIsReadAfresh) {
  const fs::path file = dir.path() / "SECTION.TXT";
  const std::string same_size = "0,A,1,2,3,4,5,6\n1,X,7,8,9,10,11,12\n";
  const std::string other_size = "0,A,1,2,3,4,5,6\n1,Y,7,8,9,10,11,12\n2,Z,1,1,1,1,1,1\n";
  const std::string first = "0,A,1,2,3,4,5,6\n1,W,7,8,9,10,11,13\n";
  ASSERT_EQ(first.size(), same_size.size());

  dir.Write("SECTION.TXT", first);
  LoadFile(file.string());
  ASSERT_EQ(Listed(), Names{"W"});
  const auto modified = fs::last_write_time(file);

  // Rewritten in place with as many bytes, its time set back.
  dir.Write("SECTION.TXT", same_size);
  fs::last_write_time(file, modified);
  LoadFile(file.string());
  EXPECT_EQ(Listed(), Names{"X"});
  EXPECT_EQ(Picked(0), Texts("10", "11", "12", "9", "7", "8"));

  // Replaced by another file under the same name.
  const fs::path replacement = dir.Write("new.txt", other_size);
  fs::rename(replacement, file);
  LoadFile(file.string());
  EXPECT_EQ(Listed(), (Names{"Y", "Z"}));

  // Removed: the last load's catalogue stays.
  fs::remove(file);
  EXPECT_EQ(LoadFileError(file.string()), CannotOpen(file, "No such file or directory"));
  EXPECT_EQ(catalogue.LineCount(), 3);
  EXPECT_EQ(Listed(), (Names{"Y", "Z"}));
}

}  // namespace
}  // namespace slab::catalogue
