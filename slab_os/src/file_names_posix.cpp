/*
 * Passes names to paths and back as unchanged bytes, and makes names absolute without needing the
 * file to exist or resolving links.
 */
#include "slab_os/file_names.h"

#include <system_error>

namespace slab::os {

std::filesystem::path PathFromName(const std::string& name) { return std::filesystem::path(name); }

std::string NameFromPath(const std::filesystem::path& path) { return path.string(); }

std::string AbsoluteName(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(name, ec);
  return ec ? name : path.string();
}

}  // namespace slab::os
