#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "slab_catalogue/deck_catalogue.h"
#include "slab_catalogue/deck_record.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"

namespace slab::catalogue {

// Where a record's six numbers go: the input box each one fills, in the order
// picking a model writes them. `edit` is the box's control name, kept because
// users and scripts see it (the window's object names, the published keys of
// `slabcalc models --json`).
struct DeckField {
  slab::calc::Input box;
  double DeckModel::*number;
  std::string_view edit;
};
inline constexpr std::array<DeckField, 6> kDeckFields = {{
    {slab::calc::Input::B1, &DeckModel::B1, "Edit1"},
    {slab::calc::Input::B2, &DeckModel::B2, "Edit2"},
    {slab::calc::Input::B3, &DeckModel::B3, "Edit3"},
    {slab::calc::Input::hs, &DeckModel::hs, "Edit4"},
    {slab::calc::Input::TK, &DeckModel::TK, "Edit6"},
    {slab::calc::Input::Is, &DeckModel::Is, "Edit14"},
}};

// The texts one record writes into its boxes, in kDeckFields order.
using DeckTexts = std::array<std::string, kDeckFields.size()>;
DeckTexts RecordBoxTexts(const DeckModel& record, const slab::calc::DecimalSeparator& separator);

// The box texts of list entry `entry` (0 is the first listed model), as
// picking it writes them: record entry + 1, so entry -1 is record 0, which
// applies when nothing is selected. None for a record past the last one, as
// a list left from before a failed load that shrank the records can ask for.
std::optional<DeckTexts> ModelBoxTexts(const DeckCatalogue& catalogue, int entry,
                                       const slab::calc::DecimalSeparator& separator);

// Whether the boxes still hold the section `record` puts there: each of its
// six boxes the text picking it writes now, exactly. A box edited since, even
// to the same number in other digits ("75.0"), makes the section the user's.
bool BoxesHoldModel(const DeckModel& record, const slab::calc::BoxTexts& texts,
                    const slab::calc::DecimalSeparator& separator);

// Whether `name` names a model: as its file stores the name (`stored`), or as
// the list shows it (`shown`, its DisplayName). Every lookup by name asks this.
inline bool NamesModel(std::string_view name, std::string_view stored, std::string_view shown) {
  return name == stored || name == shown;
}

// The first listed model that `name` names; -1 when none is.
int FindListedModel(const DeckCatalogue& catalogue, std::string_view name);

// Writes `deck` into `texts`, except into the boxes for which `keep` holds.
template <class Keep>
void ApplyDeckTexts(const DeckTexts& deck, slab::calc::BoxTexts& texts, Keep keep) {
  for (std::size_t f = 0; f < kDeckFields.size(); ++f) {
    if (!keep(kDeckFields[f].box)) texts[slab::calc::Index(kDeckFields[f].box)] = deck[f];
  }
}

}  // namespace slab::catalogue
