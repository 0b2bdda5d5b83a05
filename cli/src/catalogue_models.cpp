/*
 * Copies a loaded catalogue into a plain list whose box texts are already made, so that finding
 * and applying a model no longer need the catalogue or the separator.
 */
#include "catalogue_models.h"

#include <algorithm>

#include "slab_catalogue/display_name.h"

namespace slab::cli {

std::vector<CatalogueModel> ListedModels(const slab::catalogue::DeckCatalogue& catalogue,
                                         const slab::calc::DecimalSeparator& sep) {
  std::vector<CatalogueModel> models;
  for (int e = 0; e < catalogue.ListedCount(); ++e) {
    // List entries count from 0 and records from 1, so entry 0 is record 1.
    const slab::catalogue::DeckModel record = catalogue.Record(static_cast<std::size_t>(e) + 1);
    models.push_back(
        {record.Model, slab::catalogue::DisplayName(record.Model), slab::catalogue::RecordBoxTexts(record, sep)});
  }
  return models;
}

const CatalogueModel* FindModel(const std::vector<CatalogueModel>& models, std::string_view name) {
  const auto names = [name](const CatalogueModel& m) { return slab::catalogue::NamesModel(name, m.name, m.display); };
  const auto found = std::find_if(models.begin(), models.end(), names);
  // The pointer leads into `models` and dangles once that vector is changed or destroyed.
  return found != models.end() ? &*found : nullptr;
}

void ApplyModel(const CatalogueModel& model, slab::calc::BoxTexts& texts, const std::vector<slab::calc::Input>& keep) {
  // The predicate answers true for a box to be left alone; with `keep` empty it is false for every
  // box.
  slab::catalogue::ApplyDeckTexts(model.deck, texts, [&keep](slab::calc::Input box) {
    return std::find(keep.begin(), keep.end(), box) != keep.end();
  });
}

}  // namespace slab::cli
