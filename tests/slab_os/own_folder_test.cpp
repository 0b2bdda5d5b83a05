// The user's own folder that the desktop menu's start works in: where it is,
// the sample catalogue copied there the first time and never again, and each
// way it can fail told in the error box's words.
#include "slab_os/own_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/file_kinds.h"
#include "support/slab_test_support.h"
#include "support/temp_dir.h"

namespace slab::os {
namespace {

namespace fs = std::filesystem;
using slab::testing::ReadFile;

TEST(SampleCatalogueOption, IsTheLastOneGivenAfterTheProgramsName) {
  EXPECT_EQ(SampleCatalogueOption({"comb_slab"}), std::nullopt);
  EXPECT_EQ(SampleCatalogueOption({"--sample-catalogue=/a"}), std::nullopt);
  EXPECT_EQ(SampleCatalogueOption({"comb_slab", "--sample-catalogue=/a", "x", "--sample-catalogue=/b c"}), "/b c");
  EXPECT_EQ(SampleCatalogueOption({"comb_slab", "--sample-catalogue"}), std::nullopt);
}

TEST(OwnFolderFor, TakesTheFirstAbsolutePlace) {
  struct Case {
    const char* name;
    std::string xdg_data_home, home, account_home;
    std::optional<std::string> folder;
  };
  const std::vector<Case> cases = {
      {"xdg data home", "/x", "/h", "/a", "/x/comb_slab"},
      {"xdg relative", "relative", "/h", "/a", "/h/.local/share/comb_slab"},
      {"xdg unset", "", "/h", "/a", "/h/.local/share/comb_slab"},
      {"home unset", "", "", "/a", "/a/.local/share/comb_slab"},
      {"home relative", "", "h", "/a", "/a/.local/share/comb_slab"},
      {"nothing absolute", "x", "h", "", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OwnFolderFor(c.xdg_data_home, c.home, c.account_home), c.folder) << c.name;
  }
}

// A fixture home with an installed sample; each test leaves the working
// folder as it found it.
class OwnFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sample_ = dir_.Write("SECTION.TXT", "sample\n");
    folder_ = (dir_.path() / "home/.local/share/comb_slab").string();
  }
  void TearDown() override { fs::current_path(old_cwd_); }

  // The folder's names, the hidden ones included.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  slab::testing::TempDir dir_;
  fs::path old_cwd_ = fs::current_path();
  std::string sample_;
  std::string folder_;
};

TEST_F(OwnFolderTest, FirstStartMakesTheFolderWithTheSampleAndWorksThere) {
  EXPECT_EQ(EnterOwnFolder(folder_, sample_), std::nullopt);
  EXPECT_EQ(fs::current_path(), fs::path(folder_));
  EXPECT_EQ(ReadFile(folder_ + "/SECTION.TXT"), "sample\n");
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"SECTION.TXT"});
  // The user's edits stay from then on.
  std::ofstream(folder_ + "/SECTION.TXT") << "mine\n";
  EXPECT_EQ(EnterOwnFolder(folder_, sample_), std::nullopt);
  EXPECT_EQ(ReadFile(folder_ + "/SECTION.TXT"), "mine\n");
}

TEST_F(OwnFolderTest, AnyEntryNamedSectionTxtIsTheUsersCatalogue) {
  fs::create_directories(folder_);
  // A link the user put there stays, even one that leads nowhere.
  fs::create_symlink(dir_.path() / "elsewhere.txt", folder_ + "/SECTION.TXT");
  EXPECT_EQ(EnterOwnFolder(folder_, sample_), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(folder_ + "/SECTION.TXT"));
  EXPECT_FALSE(fs::exists(dir_.path() / "elsewhere.txt"));
  EXPECT_EQ(fs::current_path(), fs::path(folder_));
}

// What an earlier launcher left behind, or anything else of that name, is
// neither written through nor taken for the catalogue.
TEST_F(OwnFolderTest, LeftoversOfACopyAreNeverWrittenThrough) {
  const std::string users_file = dir_.Write("users_file.txt", "the user's\n");
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"link to a file of the user's", [&] { fs::create_symlink(users_file, folder_ + "/SECTION.TXT.new"); }},
      {"folder", [&] { fs::create_directory(folder_ + "/SECTION.TXT.new"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    c.arrange();
    EXPECT_EQ(EnterOwnFolder(folder_, sample_), std::nullopt);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder_ + "/SECTION.TXT")));
    EXPECT_EQ(ReadFile(folder_ + "/SECTION.TXT"), "sample\n");
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"SECTION.TXT", "SECTION.TXT.new"}));
  }
  EXPECT_EQ(ReadFile(users_file), "the user's\n");
}

// Each failure names the file or folder and the system's reason, says what
// to do, and leaves the working folder as it was.
TEST_F(OwnFolderTest, FailuresSayWhatAndWhatToDo) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string folder;
    std::string sample;
    std::string first_line;
    std::string advice;
  };
  const std::string in_the_way = (dir_.path() / "file").string();
  const std::vector<Case> cases = {
      {"file in the folder's place", [&] { dir_.Write("file", "x"); }, in_the_way, sample_,
       "Cannot make folder \"" + in_the_way + "\". Not a directory.", "Move what is in its way"},
      {"file in a parent's place", [&] { dir_.Write("file", "x"); }, in_the_way + "/comb_slab", sample_,
       "Cannot make folder \"" + in_the_way + "/comb_slab\". Not a directory.", "Move what is in its way"},
      {"sample missing", [] {}, folder_, (dir_.path() / "none/../SECTION.TXT.missing").string(),
       "Cannot open file \"" + (dir_.path() / "SECTION.TXT.missing").string() + "\". No such file or directory.",
       "Reinstall comb_slab, or put a SECTION.TXT of your own into \"" + folder_ + "\""},
      {"sample a folder", [&] { fs::create_directory(dir_.path() / "sample_folder"); }, folder_,
       (dir_.path() / "sample_folder").string(),
       "Cannot open file \"" + (dir_.path() / "sample_folder").string() + "\". Is a directory.",
       "Reinstall comb_slab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    const std::optional<std::string> failure = EnterOwnFolder(c.folder, c.sample);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->substr(0, failure->find('\n')), c.first_line);
    EXPECT_NE(failure->find(c.advice), std::string::npos) << *failure;
    EXPECT_TRUE(failure->ends_with(" and start comb_slab again.")) << *failure;
    EXPECT_EQ(fs::current_path(), old_cwd_);
    fs::remove_all(dir_.path() / "file");
  }
}

// Modes do not bind root, as the suite runs in CI: the folder is tried as
// another user there.
TEST_F(OwnFolderTest, AFolderThatCannotBeWrittenIsTold) {
  fs::create_directories(folder_);
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const auto outcome = [&] { return EnterOwnFolder(folder_, sample_).value_or("none"); };
  const std::optional<std::string> failure =
      ::geteuid() == 0 ? slab::testing::RunAsNobody(outcome) : std::optional<std::string>(outcome());
  fs::permissions(folder_, fs::perms::owner_all);
  if (!failure) GTEST_SKIP() << "cannot run as another user";
  EXPECT_EQ(failure->substr(0, failure->find('\n')),
            "Cannot write file \"" + folder_ + "/SECTION.TXT\". Permission denied.");
  EXPECT_NE(failure->find("Make that folder writable"), std::string::npos) << *failure;
  EXPECT_EQ(FolderNames(), std::vector<std::string>{});
  EXPECT_EQ(fs::current_path(), old_cwd_);
}

// A session without HOME still finds the account's folder. Tried as another
// user, whose home folder the test may name without touching its own.
TEST_F(OwnFolderTest, WithoutHomeTheAccountsFolderIsTaken) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can try this as another user";
  const passwd* nobody = ::getpwuid(65534);
  if (!nobody || !nobody->pw_dir || fs::exists(nobody->pw_dir)) GTEST_SKIP() << "no user without a home folder";
  const std::optional<std::string> failure = slab::testing::RunAsNobody([&] {
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    return EnterOwnFolder(sample_).value_or("none");
  });
  if (!failure) GTEST_SKIP() << "cannot run as another user";
  const std::string folder = std::string(nobody->pw_dir) + "/.local/share/comb_slab";
  EXPECT_EQ(failure->rfind("Cannot make folder \"" + folder + "\". ", 0), 0U) << *failure;
}

}  // namespace
}  // namespace slab::os
