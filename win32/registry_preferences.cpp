#include "win32/registry_preferences.h"

#include <windows.h>

#include "slab_os/utf16.h"

namespace slab::win32 {

// A value of another type than text, or one the system will not read, is as
// good as none.
std::optional<std::string> RegistryPreferences::Load(std::string_view key) const {
  const std::wstring name = slab::os::WideFromUtf8(key);
  DWORD bytes = 0;
  LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes);
  std::wstring text;
  // The value may grow between asking its size and reading it.
  while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
    text.assign(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    status = RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &bytes);
    if (status == ERROR_SUCCESS) {
      text.resize(wcsnlen(text.c_str(), text.size()));
      return slab::os::Utf8FromWide(text);
    }
  }
  return std::nullopt;
}

// A refused store leaves the value as it was; the choice holds for this run.
void RegistryPreferences::Store(std::string_view key, std::string_view text) {
  const std::wstring name = slab::os::WideFromUtf8(key);
  const std::wstring value = slab::os::WideFromUtf8(text);
  RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name.c_str(), REG_SZ, value.c_str(),
                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

}  // namespace slab::win32
