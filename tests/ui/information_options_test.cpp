// comb_slab --help and --version: answered before the toolkit starts, so
// they work without a display and the manual page can be made from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_command.h"
#include "ui/information_options.h"

namespace {

// Checks the answers to the information options at two levels. The table's cases call
// AnswerInformationOptions directly with a built command line and compare the status and the first
// line it writes. The last test runs the built program through a shell, with the display variables
// removed.
struct OptionsCase {
  const char* name;
  std::vector<std::string> arguments;  // after the program's name
  int status;                          // -1: the window starts
  const char* first_line;
};

class InformationOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(InformationOptions, AnswerOrLeaveToTheWindow) {
  const OptionsCase& c = GetParam();
  std::vector<std::string> arguments = {"comb_slab"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `arguments`, so that vector must be complete before this
  // loop and stay unchanged until the call returns.
  for (std::string& a : arguments) argv.push_back(a.data());
  std::ostringstream out;
  const auto status = slab::ui::AnswerInformationOptions(static_cast<int>(argv.size()), argv.data(), out);
  // An empty status means the options were left to the window; it becomes -1 to match the table.
  EXPECT_EQ(status.value_or(-1), c.status);
  // Without a newline, find gives npos and substr keeps the whole text, so no output compares
  // equal to "".
  EXPECT_EQ(out.str().substr(0, out.str().find('\n')), c.first_line);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, InformationOptions,
    ::testing::Values(OptionsCase{"Help", {"--help"}, 0, "Usage: comb_slab [--sample-catalogue=FILE] [Qt options]"},
                      OptionsCase{"ShortHelp", {"-h"}, 0, "Usage: comb_slab [--sample-catalogue=FILE] [Qt options]"},
                      OptionsCase{"HelpAfterTheLaunchersOption",
                                  {"--sample-catalogue=/usr/share/comb_slab/SECTION.TXT", "--help"},
                                  0,
                                  "Usage: comb_slab [--sample-catalogue=FILE] [Qt options]"},
                      OptionsCase{"Version", {"--version"}, 0, "comb_slab 1.0.0 (commit " SLAB_SOURCE_COMMIT ")"},
                      OptionsCase{"NoOptions", {}, -1, ""},
                      OptionsCase{"QtOptions", {"-platform", "offscreen"}, -1, ""},
                      OptionsCase{"LaunchersOption", {"--sample-catalogue=SECTION.TXT"}, -1, ""}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return info.param.name; });

// The program itself, with no display to connect to.
TEST(InformationOptionsProgram, HelpAndVersionNeedNoDisplay) {
  // The program is looked for in the launcher's own folder.
  const std::string program = (std::filesystem::path(SLAB_LAUNCHER_PATH).parent_path() / "comb_slab").string();
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    const slab::testing::Command run =
        slab::testing::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + program + "' " + option);
    EXPECT_EQ(run.status, 0);
    // rfind from position 0 can match only at the start, so 0 means the output begins with the
    // text. The std::string makes == compare characters, not pointers.
    EXPECT_EQ(run.out.rfind(option == std::string("--help") ? "Usage: comb_slab" : "comb_slab 1.0.0", 0), 0U)
        << run.out;
  }
}

}  // namespace
