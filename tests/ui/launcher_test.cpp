// The desktop menu's launcher: the window starts in the user's own folder,
// which holds a catalogue from the first start on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"
#include "support/slab_test_support.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;
using slab::testing::ReadFile;

// An installed tree whose comb_slab only tells where it was started and how.
class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root() / "usr/bin");
    fs::create_directories(root() / "usr/share/comb_slab");
    fs::create_directories(home());
    fs::copy_file(SLAB_LAUNCHER_PATH, root() / "usr/bin/comb_slab-start");
    dir.Write("usr/bin/comb_slab", "#!/bin/sh\npwd\necho \"$@\"\n");
    fs::permissions(root() / "usr/bin/comb_slab", fs::perms::owner_all);
    dir.Write("usr/share/comb_slab/SECTION.TXT", "sample\n");
  }

  fs::path root() const { return dir.path(); }
  fs::path home() const { return root() / "home"; }

  // What the program printed: its working folder and its arguments.
  std::string Start(const std::string& xdg_data_home) {
    const fs::path out = root() / "out.txt";
    const std::string command = "env -i PATH=/usr/bin:/bin HOME='" + home().string() + "' " +
                                (xdg_data_home.empty() ? "" : "XDG_DATA_HOME='" + xdg_data_home + "' ") + "'" +
                                (root() / "usr/bin/comb_slab-start").string() + "' one 'two words' > '" +
                                out.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadFile(out.string());
  }

  slab::testing::TempDir dir;
};

TEST_F(LauncherTest, FirstStartGetsTheSampleCatalogueInTheDefaultFolder) {
  const fs::path folder = home() / ".local/share/comb_slab";
  EXPECT_EQ(Start(""), folder.string() + "\none two words\n");
  EXPECT_EQ(ReadFile((folder / "SECTION.TXT").string()), "sample\n");
}

TEST_F(LauncherTest, TheUsersCatalogueIsNeverReplaced) {
  const fs::path folder = home() / ".local/share/comb_slab";
  fs::create_directories(folder);
  std::ofstream(folder / "SECTION.TXT") << "mine\n";
  Start("");
  EXPECT_EQ(ReadFile((folder / "SECTION.TXT").string()), "mine\n");
  // A link the user put there stays as well, even one that leads nowhere.
  fs::remove(folder / "SECTION.TXT");
  fs::create_symlink(root() / "elsewhere.txt", folder / "SECTION.TXT");
  Start("");
  EXPECT_TRUE(fs::is_symlink(folder / "SECTION.TXT"));
  EXPECT_FALSE(fs::exists(root() / "elsewhere.txt"));
}

TEST_F(LauncherTest, XdgDataHomeChoosesTheFolderWhenAbsolute) {
  const fs::path xdg = root() / "xdg";
  EXPECT_EQ(Start(xdg.string()), (xdg / "comb_slab").string() + "\none two words\n");
  EXPECT_EQ(ReadFile((xdg / "comb_slab/SECTION.TXT").string()), "sample\n");
  // A relative one is not a place: the default folder is taken.
  EXPECT_EQ(Start("relative"), (home() / ".local/share/comb_slab").string() + "\none two words\n");
}

TEST_F(LauncherTest, DesktopEntryStartsTheLauncher) {
  const std::string entry = ReadFile(slab::testing::Source("ui/comb_slab.desktop"));
  EXPECT_NE(entry.find("\nExec=comb_slab-start\n"), std::string::npos) << entry;
}

}  // namespace
