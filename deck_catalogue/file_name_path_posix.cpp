/*
 * Turns file names into paths and back with their bytes unchanged.
 */
#include "deck_catalogue/file_name_path.h"

namespace deck {

std::filesystem::path PathFromName(const std::string& name) { return std::filesystem::path(name); }

std::string NameFromPath(const std::filesystem::path& path) { return path.string(); }

}  // namespace deck
