// The desktop menu's launcher: it only finds the program beside itself and
// starts it with the sample catalogue's name. Setting the user's folder up is
// the program's work, so that whatever goes wrong there is shown in its error
// box; a start from the menu never shows the launcher's standard error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_command.h"
#include "support/slab_test_support.h"
#include "support/temp_dir.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;
using slab::testing::ReadFile;

constexpr std::string_view kSampleOption = "--sample-catalogue=";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// An installed tree whose comb_slab only tells how it was started.
class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root() / "usr/bin");
    fs::create_directories(root() / "usr/share/comb_slab");
    fs::create_directories(home());
    fs::copy_file(SLAB_LAUNCHER_PATH, Launcher());
    dir.Write("usr/bin/comb_slab", "#!/bin/sh\nprintf '%s\\n' \"$@\"\n");
    fs::permissions(root() / "usr/bin/comb_slab", fs::perms::owner_all);
    dir.Write("usr/share/comb_slab/SECTION.TXT", "sample\n");
  }

  fs::path root() const { return dir.path(); }
  fs::path home() const { return root() / "home"; }
  fs::path Launcher() const { return root() / "usr/bin/comb_slab-start"; }
  fs::path DataFolder() const { return home() / ".local/share/comb_slab"; }

  // The program's arguments, one a line, after starting `command` (the
  // launcher or a link to it) with `environment` and two arguments.
  slab::testing::Command Start(const fs::path& command, const std::string& environment) const {
    return slab::testing::RunCommand("env -i PATH=/usr/bin:/bin " + environment + " '" + command.string() +
                                     "' one 'two words' 2>&1");
  }

  // The program got the sample's name first, then the launcher's arguments.
  void ExpectProgramStarted(const slab::testing::Command& run) const {
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3U) << run.out;
    ASSERT_EQ(lines[0].rfind(kSampleOption, 0), 0U) << run.out;
    EXPECT_EQ(ReadFile(lines[0].substr(kSampleOption.size())), "sample\n") << run.out;
    EXPECT_EQ(lines[1], "one");
    EXPECT_EQ(lines[2], "two words");
  }

  slab::testing::TempDir dir;
};

TEST_F(LauncherTest, StartsTheProgramBesideItWithTheSampleCatalogue) {
  ExpectProgramStarted(Start(Launcher(), "HOME='" + home().string() + "'"));
  // The folder is the program's to make.
  EXPECT_FALSE(fs::exists(home() / ".local"));
}

TEST_F(LauncherTest, FindsTheProgramThroughLinks) {
  // As a user's own bin folder or an alternatives link would start it: an
  // absolute link, and a relative link to that link.
  fs::create_directories(root() / "links/bin");
  fs::create_symlink(Launcher(), root() / "links/comb_slab-start");
  fs::create_symlink("../comb_slab-start", root() / "links/bin/start");
  const std::string environment = "HOME='" + home().string() + "'";
  ExpectProgramStarted(Start(root() / "links/comb_slab-start", environment));
  ExpectProgramStarted(Start(root() / "links/bin/start", environment));
}

// Each of these once stopped the launcher with a message on its standard
// error only, or let it overwrite a file of the user's: the launcher now
// starts the program and leaves the folder to it.
TEST_F(LauncherTest, LeavesEveryFaultOfTheFolderToTheProgram) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string environment;
  };
  const std::string with_home = "HOME='" + home().string() + "'";
  const fs::path users_file = root() / "users_file.txt";
  const std::vector<Case> cases = {
      {"home unset", [] {}, ""},
      {"data folder is a file",
       [&] {
         fs::create_directories(DataFolder().parent_path());
         std::ofstream(DataFolder()) << "a file\n";
       },
       with_home},
      {"data folder read-only",
       [&] {
         fs::create_directories(DataFolder());
         fs::permissions(DataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
       },
       with_home},
      {"leftover new catalogue is a link",
       [&] {
         fs::create_directories(DataFolder());
         std::ofstream(users_file) << "the user's\n";
         fs::create_symlink(users_file, DataFolder() / "SECTION.TXT.new");
       },
       with_home},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::permissions(DataFolder(), fs::perms::owner_all, ignored);
    fs::remove_all(home() / ".local");
    fs::remove(users_file, ignored);
    c.arrange();
    ExpectProgramStarted(Start(Launcher(), c.environment));
  }
  EXPECT_EQ(ReadFile(users_file.string()), "the user's\n");
  EXPECT_FALSE(fs::exists(DataFolder() / "SECTION.TXT"));
}

TEST_F(LauncherTest, DesktopEntryStartsTheLauncher) {
  const std::string entry = ReadFile(slab::testing::Source("ui/comb_slab.desktop"));
  EXPECT_NE(entry.find("\nExec=comb_slab-start\n"), std::string::npos) << entry;
}

// Menus file a program under one main category and find it by keywords.
TEST_F(LauncherTest, DesktopEntryHasKeywordsAndOneMainCategory) {
  const std::vector<std::string> lines = Lines(ReadFile(slab::testing::Source("ui/comb_slab.desktop")));
  int main_categories = 0;
  bool keywords = false;
  for (const std::string& line : lines) {
    keywords = keywords || (line.rfind("Keywords=", 0) == 0 && line.size() > 9);
    if (line.rfind("Categories=", 0) != 0) continue;
    std::istringstream categories(line.substr(11));
    for (std::string category; std::getline(categories, category, ';');) {
      for (const char* main : {"AudioVideo", "Audio", "Video", "Development", "Education", "Game", "Graphics",
                               "Network", "Office", "Science", "Settings", "System", "Utility"}) {
        if (category == main) ++main_categories;
      }
    }
  }
  EXPECT_TRUE(keywords);
  EXPECT_EQ(main_categories, 1);
}

}  // namespace
