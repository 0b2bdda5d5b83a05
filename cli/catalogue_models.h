#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/catalogue_load.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"

namespace slabcli {

// The boxes picking a model writes.
inline constexpr std::array<slab::Input, 6> kDeckInputs = {slab::Input::B1, slab::Input::B2, slab::Input::B3,
                                                           slab::Input::hs, slab::Input::TK, slab::Input::Is};

// One listed model with the texts picking it writes into its six boxes.
struct CatalogueModel {
  std::string name;     // the bytes the file holds
  std::string display;  // as the list shows it, in UTF-8
  std::array<std::optional<std::string>, slab::kInputCount> boxes;
};

// Picks every listed model of a loaded catalogue in turn, as the window's
// list would.
std::vector<CatalogueModel> ListedModels(FreshCatalogue& fresh, const slab::DecimalSeparator& sep);

// The first model named `name`, as shown or as stored; nullptr when none is.
const CatalogueModel* FindModel(const std::vector<CatalogueModel>& models, std::string_view name);

// Writes the model's deck texts into `texts`, except into the boxes of `keep`.
void ApplyModel(const CatalogueModel& model, slab::BoxTexts& texts, const std::vector<slab::Input>& keep = {});

}  // namespace slabcli
