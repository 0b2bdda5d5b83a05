#include "catalogue_models.h"

#include <algorithm>

#include "deck_catalogue/display_name.h"

namespace slabcli {

std::vector<CatalogueModel> ListedModels(const deck::DeckCatalogue& catalogue, const slab::DecimalSeparator& sep) {
  std::vector<CatalogueModel> models;
  for (int e = 0; e < catalogue.ListedCount(); ++e) {
    const std::string name = catalogue.Record(e + 1).Model;
    models.push_back({name, deck::DisplayName(name), deck::ModelBoxTexts(catalogue, e, sep)});
  }
  return models;
}

const CatalogueModel* FindModel(const std::vector<CatalogueModel>& models, std::string_view name) {
  for (const CatalogueModel& m : models) {
    if (m.name == name || m.display == name) return &m;
  }
  return nullptr;
}

void ApplyModel(const CatalogueModel& model, slab::BoxTexts& texts, const std::vector<slab::Input>& keep) {
  deck::ApplyDeckTexts(model.deck, texts,
                       [&keep](slab::Input box) { return std::find(keep.begin(), keep.end(), box) != keep.end(); });
}

}  // namespace slabcli
