/*
 * Forwards loading and storing of preferences to the page bridge, with key and text unchanged.
 */
#include "storage_preferences.h"

#include "page_bridge.h"

namespace slab::web {

std::optional<std::string> StoragePreferences::Load(std::string_view key) const { return LoadStored(key); }

void StoragePreferences::Store(std::string_view key, std::string_view text) { slab::web::Store(key, text); }

}  // namespace slab::web
