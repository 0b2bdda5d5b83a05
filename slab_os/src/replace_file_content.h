#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "slab_os/file_replace.h"

namespace slab::os {

// FileReplacement's work on each system; failures give the system's reason.
// Open returns nothing and sets `reason` when it fails.
FileReplacement::System* OpenReplacement(const std::string& path, std::string& reason);
std::optional<std::string> WriteReplacement(FileReplacement::System& system, std::string_view bytes);
std::optional<std::string> CommitReplacement(FileReplacement::System& system);
// Closes what is open and removes a temporary file not yet committed.
void EndReplacement(FileReplacement::System* system);

// The name of the temporary file beside `name`: the name itself marked as
// hidden and temporary, or a fixed one when that would be too long for the
// file system's names (255 units).
std::string TemporaryNameBeside(const std::string& name, const std::string& unique_part);

}  // namespace slab::os
