#include <windows.h>

#include "slab_os/file_names.h"
#include "slab_os/utf16.h"

namespace slab::os {

std::filesystem::path PathFromName(const std::string& name) {
  return std::filesystem::path(slab::os::WideFromUtf8(name));
}

std::string NameFromPath(const std::filesystem::path& path) { return slab::os::Utf8FromWide(path.native()); }

// GetFullPathNameW keeps device and pipe names (\\.\CON, \\.\pipe\x) as the
// system reads them, where std::filesystem::absolute would prefix a drive.
std::string AbsoluteName(const std::string& name) {
  const std::wstring wide = slab::os::WideFromUtf8(name);
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return name;
    if (length < full.size()) {
      full.resize(length);
      return slab::os::Utf8FromWide(full);
    }
    full.resize(length);
  }
}

}  // namespace slab::os
