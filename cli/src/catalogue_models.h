#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "slab_catalogue/deck_catalogue.h"
#include "slab_catalogue/deck_model.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"

namespace slab::cli {

// One listed model with the texts picking it writes into its six boxes.
struct CatalogueModel {
  std::string name;     // the bytes the file holds
  std::string display;  // as the list shows it, in UTF-8
  slab::catalogue::DeckTexts deck;
};

// Every listed model of a loaded catalogue, in list order.
std::vector<CatalogueModel> ListedModels(const slab::catalogue::DeckCatalogue& catalogue,
                                         const slab::calc::DecimalSeparator& sep);

// The first model named `name`, as shown or as stored; nullptr when none is.
const CatalogueModel* FindModel(const std::vector<CatalogueModel>& models, std::string_view name);

// Writes the model's deck texts into `texts`, except into the boxes of `keep`.
void ApplyModel(const CatalogueModel& model, slab::calc::BoxTexts& texts,
                const std::vector<slab::calc::Input>& keep = {});

}  // namespace slab::cli
