#include <filesystem>
#include <system_error>

#include "replace_file_content.h"
#include "slab_os/file_names.h"
#include "slab_os/file_replace.h"
#include "slab_os/system_reason.h"

namespace slab::os {

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view content) {
  if (const auto reason = ReplaceFileContent(path, content)) {
    return "Cannot write file \"" + path + "\". " + CleanSystemReason(*reason);
  }
  return std::nullopt;
}

bool NameIsTaken(const std::string& path) {
  std::error_code ec;
  const auto type = std::filesystem::symlink_status(PathFromName(path), ec).type();
  return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

}  // namespace slab::os
