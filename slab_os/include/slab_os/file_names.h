#pragma once
// File names as the program holds them: the command line's and the
// catalogue's bytes on Linux, UTF-8 on Windows (where the system's own
// names are UTF-16, so a folder named in Chinese works).
#include <filesystem>
#include <string>

namespace slab::os {

std::filesystem::path PathFromName(const std::string& name);
std::string NameFromPath(const std::filesystem::path& path);

// The full path of a name, a relative one expanded against the current
// directory as the system does it; the name itself when that fails.
std::string AbsoluteName(const std::string& name);

}  // namespace slab::os
