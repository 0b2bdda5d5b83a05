#include "replace_file_content.h"
#include "slab_os/file_replace.h"
#include "slab_os/system_reason.h"

namespace slab::os {

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view content) {
  if (const auto reason = ReplaceFileContent(path, content)) {
    return "Cannot write file \"" + path + "\". " + CleanSystemReason(*reason);
  }
  return std::nullopt;
}

}  // namespace slab::os
