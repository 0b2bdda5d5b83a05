#pragma once
#include <string>
#include <string_view>

namespace sheet {

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path`, so the file is either the old one or the whole new one. Throws
// slab::SlabError "Cannot write file "<path>". <reason>" and leaves no
// temporary file behind.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace sheet
