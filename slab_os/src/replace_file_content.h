#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace slab::os {

// WriteWholeFile's work on each system: the system's reason on failure.
std::optional<std::string> ReplaceFileContent(const std::string& path, std::string_view content);

}  // namespace slab::os
