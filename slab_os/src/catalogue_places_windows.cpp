#include <windows.h>

#include "catalogue_places_system.h"
#include "slab_os/utf16.h"

namespace slab::os {

// Documents\comb_slab, where the Start menu's shortcut works, is not searched:
// Wine maps Documents to the Linux home folder, so the tests under Wine would
// read whatever catalogue an installer left there, and no process can be
// given a Documents of its own. The install folder's sample is searched.
std::optional<std::string> OwnCatalogueFolder() { return std::nullopt; }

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
