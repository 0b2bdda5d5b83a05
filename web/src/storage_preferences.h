#pragma once
#include "slab_form/preferences.h"

namespace slab::web {

// What the page remembers for the user, in the browser's storage for the
// page's origin (for a page opened from disk, the browser's own choice).
class StoragePreferences final : public slab::form::Preferences {
 public:
  std::optional<std::string> Load(std::string_view key) const override;
  void Store(std::string_view key, std::string_view text) override;
};

}  // namespace slab::web
