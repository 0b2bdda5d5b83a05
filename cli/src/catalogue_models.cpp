#include "catalogue_models.h"

#include <algorithm>

#include "deck_catalogue/display_name.h"

namespace slabcli {

std::vector<CatalogueModel> ListedModels(const deck::DeckCatalogue& catalogue, const slab::DecimalSeparator& sep) {
  std::vector<CatalogueModel> models;
  for (int e = 0; e < catalogue.ListedCount(); ++e) {
    const deck::DeckModel record = catalogue.Record(static_cast<std::size_t>(e) + 1);
    models.push_back({record.Model, deck::DisplayName(record.Model), deck::RecordBoxTexts(record, sep)});
  }
  return models;
}

const CatalogueModel* FindModel(const std::vector<CatalogueModel>& models, std::string_view name) {
  const auto names = [name](const CatalogueModel& m) { return deck::NamesModel(name, m.name, m.display); };
  const auto found = std::find_if(models.begin(), models.end(), names);
  return found != models.end() ? &*found : nullptr;
}

void ApplyModel(const CatalogueModel& model, slab::BoxTexts& texts, const std::vector<slab::Input>& keep) {
  deck::ApplyDeckTexts(model.deck, texts,
                       [&keep](slab::Input box) { return std::find(keep.begin(), keep.end(), box) != keep.end(); });
}

}  // namespace slabcli
