#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "deck_catalogue/catalogue_view.h"
#include "slab_calc/string_list.h"

namespace deck {

// The window's controls as plain data.
class MemoryCatalogueView final : public CatalogueView {
 public:
  slab::StringListReport report;
  slab::StringList models;  // bytes as added
  int selected = -1;
  // What each box was last set to; empty for a box never written.
  std::array<std::optional<std::string>, slab::kInputCount> boxes;

  slab::Report& ReportArea() override { return report; }
  void ClearModelList() override;
  void AddModel(std::string_view name_bytes) override { models.push_back(name_bytes); }
  void SelectModel(int index) override;
  int SelectedModel() const override { return selected; }
  void SetBoxText(slab::Input box, std::string_view text) override { boxes[slab::Index(box)] = std::string(text); }
};

}  // namespace deck
