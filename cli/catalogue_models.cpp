#include "cli/catalogue_models.h"

#include <algorithm>

#include "deck_catalogue/display_name.h"

namespace slabcli {

std::vector<CatalogueModel> ListedModels(FreshCatalogue& fresh, const slab::DecimalSeparator& sep) {
  std::vector<CatalogueModel> models;
  for (std::size_t e = 0; e < fresh.view.models.size(); ++e) {
    fresh.view.SelectModel(static_cast<int>(e));
    fresh.catalogue.ApplySection(fresh.view, sep);
    models.push_back({std::string(fresh.view.models[e]), deck::DisplayName(fresh.view.models[e]), fresh.view.boxes});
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
  for (const slab::Input input : kDeckInputs) {
    const std::size_t i = slab::Index(input);
    if (model.boxes[i] && std::find(keep.begin(), keep.end(), input) == keep.end()) texts[i] = *model.boxes[i];
  }
}

}  // namespace slabcli
