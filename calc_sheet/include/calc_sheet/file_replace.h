#pragma once
#include <string>
#include <string_view>

// <windows.h> names the system's ReplaceFile as a macro for ReplaceFileW,
// which would rename ours where the system header comes first.
#ifdef ReplaceFile
#undef ReplaceFile
#endif

namespace sheet {

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path`, so the file is either the old one or the whole new one. Throws
// slab::SlabError "Cannot write file "<path>". <reason>" and leaves no
// temporary file behind.
void ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace sheet
