#pragma once
// The two places of the catalogue search that each system names its own way.
#include <optional>
#include <string>

namespace slab::os {

// The user's own folder of the desktop menu's start.
std::optional<std::string> OwnCatalogueFolder();

// The full name of the running program's file.
std::optional<std::string> RunningProgramFile();

}  // namespace slab::os
