#pragma once
#include <string>
#include <string_view>

#include "slab_form/preferences.h"

namespace slab::win32 {

// Where the program keeps what it remembers for the user.
inline constexpr std::wstring_view kPreferencesKey = L"Software\\comb_slab";

// The window's remembered choices as text values (REG_SZ) of one key under
// HKEY_CURRENT_USER: kPreferencesKey, or a key of a test's own. The key is
// made when the first value is stored.
class RegistryPreferences final : public slab::form::Preferences {
 public:
  explicit RegistryPreferences(std::wstring_view key = kPreferencesKey) : key_(key) {}

  std::optional<std::string> Load(std::string_view key) const override;
  void Store(std::string_view key, std::string_view text) override;

 private:
  std::wstring key_;
};

}  // namespace slab::win32
