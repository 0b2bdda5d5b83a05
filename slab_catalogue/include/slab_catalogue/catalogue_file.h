#pragma once
#include <string>

namespace slab::catalogue {

inline constexpr const char* kCatalogueFileName = "SECTION.TXT";

// The whole content of the catalogue file, opened read-only by `name` (a
// relative name is looked up in the current directory). Throws SlabError
// "Cannot open file "<absolute path>". <reason>" when it cannot be opened or
// read, the reason being the system's text without its trailing blanks,
// control characters and full stops, or "Not a regular file" for a FIFO, a
// device or a socket, which are refused without being read.
std::string ReadCatalogueFile(const std::string& name);

}  // namespace slab::catalogue
