#pragma once
#include <optional>
#include <string>

#include "deck_catalogue/deck_catalogue.h"
#include "deck_catalogue/memory_catalogue_view.h"

namespace slabcli {

// The window's catalogue at start-up: nothing loaded, nothing shown.
struct FreshCatalogue {
  deck::DeckCatalogue catalogue;
  deck::MemoryCatalogueView view;
};

// One LoadSections on `fresh`; the error's message when it stops, the state
// it stopped in kept.
std::optional<std::string> LoadCatalogue(FreshCatalogue& fresh, const std::string& file,
                                         const slab::DecimalSeparator& separator);

}  // namespace slabcli
