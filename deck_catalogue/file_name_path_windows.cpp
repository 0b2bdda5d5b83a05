/*
 * Converts file names between UTF-8 strings and Windows' wide-character paths, so that non-ASCII
 * names survive.
 */
#include "deck_catalogue/file_name_path.h"

#include "slab_calc/windows_text.h"

namespace deck {

std::filesystem::path PathFromName(const std::string& name) { return std::filesystem::path(slab::WideFromUtf8(name)); }

std::string NameFromPath(const std::filesystem::path& path) { return slab::Utf8FromWide(path.native()); }

}  // namespace deck
