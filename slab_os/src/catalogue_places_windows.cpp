#include <windows.h>
// after <windows.h>, which they need
#include <knownfolders.h>
#include <shlobj.h>

#include "catalogue_places_system.h"
#include "slab_os/utf16.h"

namespace slab::os {

// The folder the Start menu's shortcut works in (start_in_documents.exe).
std::optional<std::string> OwnCatalogueFolder() {
  PWSTR documents = nullptr;
  const HRESULT found = SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &documents);
  std::optional<std::string> folder;
  if (SUCCEEDED(found)) folder = Utf8FromWide(std::wstring(documents) + L"\\comb_slab");
  CoTaskMemFree(documents);
  return folder;
}

std::optional<std::string> RunningProgramFile() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return std::nullopt;
    if (length < name.size()) {
      name.resize(length);
      return Utf8FromWide(name);
    }
    name.resize(name.size() * 2);  // cut short: a longer path
  }
}

}  // namespace slab::os
