#include "slab_os/own_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "slab_os/file_read.h"
#include "slab_os/file_replace.h"
#include "slab_os/system_reason.h"

namespace slab::os {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCatalogueName = "SECTION.TXT";

bool IsAbsolute(const std::string& name) { return !name.empty() && name.front() == '/'; }

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The home folder of the account the process runs as: a start with no HOME
// (a session that never set it) still finds the user's folder.
std::string AccountHome() {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::string buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) {
    return "";
  }
  return found->pw_dir;
}

std::string Reason(const std::error_code& error) { return CleanSystemReason(error.message()); }

// What went wrong, then what the user can do about it.
std::string Failure(const std::string& what, std::string_view advice) {
  return what + ".\n" + std::string(advice) + " and start comb_slab again.";
}

std::optional<std::string> MakeFolder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) return std::nullopt;
  // A file where the folder should be fails as "File exists": say what it is.
  std::error_code ignored;
  if (fs::exists(folder, ignored) && !fs::is_directory(folder, ignored)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  return Failure("Cannot make folder \"" + folder + "\". " + Reason(error),
                 "comb_slab keeps its catalogue SECTION.TXT in that folder. Move what is in its way");
}

std::optional<std::string> CannotOpenFolder(const std::string& folder, const std::error_code& error) {
  return Failure("Cannot open folder \"" + folder + "\". " + Reason(error),
                 "Give yourself access to that folder, where comb_slab keeps its catalogue SECTION.TXT,");
}

// The sample goes into a temporary file of a new name and is renamed into
// place: a leftover file, folder or link of any name is never written through.
std::optional<std::string> CopySample(const std::string& folder, const std::string& sample) {
  std::string bytes;
  if (const auto error = ReadRegularFile(sample, bytes)) {
    return Failure(error->text, "The sample catalogue is missing. Reinstall comb_slab, or put a SECTION.TXT of your "
                                "own into \"" + folder + "\",");
  }
  if (const auto error = WriteWholeFile((fs::path(folder) / kCatalogueName).string(), bytes)) {
    return Failure(*error, "Make that folder writable, or put a SECTION.TXT of your own into it,");
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SampleCatalogueOption(const std::vector<std::string>& arguments) {
  std::optional<std::string> sample;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i].rfind(kSampleCatalogueOption, 0) == 0) sample = arguments[i].substr(kSampleCatalogueOption.size());
  }
  return sample;
}

std::optional<std::string> OwnFolderFor(const std::string& xdg_data_home, const std::string& home,
                                        const std::string& account_home) {
  if (IsAbsolute(xdg_data_home)) return (fs::path(xdg_data_home) / "comb_slab").string();
  for (const std::string* candidate : {&home, &account_home}) {
    if (IsAbsolute(*candidate)) return (fs::path(*candidate) / ".local/share/comb_slab").string();
  }
  return std::nullopt;
}

std::optional<std::string> EnterOwnFolder(const std::string& folder, const std::string& sample) {
  if (auto failure = MakeFolder(folder)) return failure;
  std::error_code error;
  const fs::file_status catalogue = fs::symlink_status(fs::path(folder) / kCatalogueName, error);
  // No such entry comes with an error code too; any other error is one.
  if (catalogue.type() == fs::file_type::not_found) {
    if (auto failure = CopySample(folder, fs::path(sample).lexically_normal().string())) return failure;
  } else if (error) {
    return CannotOpenFolder(folder, error);
  }
  fs::current_path(folder, error);
  if (error) return CannotOpenFolder(folder, error);
  return std::nullopt;
}

std::optional<std::string> OwnFolder() {
  return OwnFolderFor(EnvironmentValue("XDG_DATA_HOME"), EnvironmentValue("HOME"), AccountHome());
}

std::optional<std::string> EnterOwnFolder(const std::string& sample) {
  const std::optional<std::string> folder = OwnFolder();
  if (!folder) {
    return Failure("Cannot find a folder for the catalogue SECTION.TXT: neither XDG_DATA_HOME nor HOME names one",
                   "Set HOME to your home folder");
  }
  return EnterOwnFolder(*folder, sample);
}

}  // namespace slab::os
