// The window's start from the desktop menu: the user's own folder is set up
// before the window reads its catalogue, and a folder that cannot be used is
// told in the window's error box, where a user started from the menu looks.
#include "ui/own_folder_start.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/slab_test_support.h"
#include "support/temp_dir.h"
#include "ui/application_texts.h"
#include "ui/error_display.h"

namespace slab::ui {
namespace {

namespace fs = std::filesystem;

// XDG_DATA_HOME points into a fixture folder; error boxes are recorded.
class OwnFolderStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* value = std::getenv("XDG_DATA_HOME")) old_xdg_ = value;
    ::setenv("XDG_DATA_HOME", (dir_.path() / "data").c_str(), 1);
    previous_ = SetErrorBoxFunction([this](const QString& caption, const QString& text) {
      EXPECT_EQ(caption, ApplicationTitle());
      boxes_.push_back(text.toStdString());
    });
  }
  void TearDown() override {
    SetErrorBoxFunction(previous_);
    if (old_xdg_) ::setenv("XDG_DATA_HOME", old_xdg_->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    fs::current_path(old_cwd_);
  }

  bool Enter(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return EnterOwnFolderIfAsked(static_cast<int>(arguments.size()), argv.data());
  }

  slab::testing::TempDir dir_;
  fs::path old_cwd_ = fs::current_path();
  std::optional<std::string> old_xdg_;
  ErrorBoxFunction previous_;
  std::vector<std::string> boxes_;
};

TEST_F(OwnFolderStartTest, AStartFromATerminalStaysWhereItIs) {
  EXPECT_TRUE(Enter({"comb_slab"}));
  EXPECT_EQ(fs::current_path(), old_cwd_);
  EXPECT_FALSE(fs::exists(dir_.path() / "data"));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(OwnFolderStartTest, TheLaunchersStartWorksInTheOwnFolder) {
  const std::string sample = dir_.Write("SECTION.TXT", "sample\n");
  EXPECT_TRUE(Enter({"comb_slab", "--sample-catalogue=" + sample}));
  EXPECT_EQ(fs::current_path(), dir_.path() / "data/comb_slab");
  EXPECT_EQ(slab::testing::ReadFile((dir_.path() / "data/comb_slab/SECTION.TXT").string()), "sample\n");
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(OwnFolderStartTest, AFolderThatCannotBeMadeIsToldInTheErrorBox) {
  const std::string sample = dir_.Write("SECTION.TXT", "sample\n");
  dir_.Write("data", "a file where the folder's parent should be\n");
  EXPECT_FALSE(Enter({"comb_slab", "--sample-catalogue=" + sample}));
  ASSERT_EQ(boxes_.size(), 1U);
  EXPECT_EQ(boxes_[0].rfind("Cannot make folder \"" + (dir_.path() / "data/comb_slab").string() +
                                "\". Not a directory.\n",
                            0),
            0U)
      << boxes_[0];
  EXPECT_EQ(fs::current_path(), old_cwd_);
}

}  // namespace
}  // namespace slab::ui
