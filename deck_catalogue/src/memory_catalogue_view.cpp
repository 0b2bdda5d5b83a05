/*
 * Clearing the list also drops the selection, and selecting an index outside it leaves -1.
 */
#include "deck_catalogue/memory_catalogue_view.h"

namespace deck {

void MemoryCatalogueView::ClearModelList() {
  models.clear();
  selected = -1;
}

void MemoryCatalogueView::SelectModel(int index) {
  selected = index >= 0 && static_cast<std::size_t>(index) < models.size() ? index : -1;
}

}  // namespace deck
