#pragma once
// The user's remembered settings as a map, standing in for QSettings and the
// registry; a test reads and writes the stored texts directly.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "slab_form/preferences.h"

namespace slab::testing {

class FakePreferences final : public slab::form::Preferences {
 public:
  std::optional<std::string> Load(std::string_view key) const override {
    const auto found = stored.find(std::string(key));
    if (found == stored.end()) return std::nullopt;
    return found->second;
  }
  void Store(std::string_view key, std::string_view text) override { stored[std::string(key)] = std::string(text); }

  std::map<std::string, std::string> stored;
};

}  // namespace slab::testing
