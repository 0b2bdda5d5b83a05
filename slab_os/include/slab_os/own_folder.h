#pragma once
// Linux only: the folder of the user's own that the desktop menu's start
// works in. The menu's launcher names the installed sample catalogue with
// --sample-catalogue=FILE; the window then makes the folder, gives it a copy
// of the sample the first time and works there. Every failure comes back as
// the error box's text, saying what to do.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slab::os {

inline constexpr std::string_view kSampleCatalogueOption = "--sample-catalogue=";

// The sample named by the command line's last --sample-catalogue=FILE
// (the program's name first, as ProgramArguments gives it); nothing when the
// program was not started by the launcher.
std::optional<std::string> SampleCatalogueOption(const std::vector<std::string>& arguments);

// Where the folder is, from the environment's values ("" for unset):
// $XDG_DATA_HOME/comb_slab when that is an absolute path, else
// <home>/.local/share/comb_slab, home being $HOME when absolute and else
// `account_home`, the home folder the password database gives. Nothing when
// none of them is absolute.
std::optional<std::string> OwnFolderFor(const std::string& xdg_data_home, const std::string& home,
                                        const std::string& account_home);

// Makes `folder` with its parents; when it holds no SECTION.TXT (a link of
// that name counts as the user's catalogue, even one leading nowhere), copies
// `sample` there through a new temporary file renamed into place, so nothing
// of that name is ever written through; then makes it the working folder.
// The error box's text on failure, the working folder unchanged.
std::optional<std::string> EnterOwnFolder(const std::string& folder, const std::string& sample);

// The folder this process's environment and account give (OwnFolderFor).
std::optional<std::string> OwnFolder();

// EnterOwnFolder with the folder this process's environment and account
// give.
std::optional<std::string> EnterOwnFolder(const std::string& sample);

}  // namespace slab::os
