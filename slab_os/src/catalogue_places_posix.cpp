/*
 * Names the user's own folder through OwnFolder and the running program through the kernel's link,
 * independent of argv[0] and the working folder.
 */
#include <filesystem>
#include <system_error>

#include "catalogue_places_system.h"
#include "slab_os/own_folder.h"

namespace slab::os {

std::optional<std::string> OwnCatalogueFolder() { return OwnFolder(); }

std::optional<std::string> RunningProgramFile() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return program.string();
}

}  // namespace slab::os
