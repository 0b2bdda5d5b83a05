#include "slab_catalogue/deck_model.h"

#include "slab_catalogue/display_name.h"
#include "slab_catalogue/general_number_text.h"

namespace slab::catalogue {

DeckTexts RecordBoxTexts(const DeckModel& record, const slab::calc::DecimalSeparator& separator) {
  DeckTexts texts;
  for (std::size_t f = 0; f < kDeckFields.size(); ++f) {
    texts[f] = GeneralNumberText(record.*kDeckFields[f].number, separator);
  }
  return texts;
}

std::optional<DeckTexts> ModelBoxTexts(const DeckCatalogue& catalogue, int entry,
                                       const slab::calc::DecimalSeparator& separator) {
  const long r = static_cast<long>(entry) + 1;
  if (r < 0 || static_cast<std::size_t>(r) >= catalogue.RecordCount()) return std::nullopt;
  return RecordBoxTexts(catalogue.Record(static_cast<std::size_t>(r)), separator);
}

bool BoxesHoldModel(const DeckModel& record, const slab::calc::BoxTexts& texts,
                    const slab::calc::DecimalSeparator& separator) {
  const DeckTexts deck = RecordBoxTexts(record, separator);
  for (std::size_t f = 0; f < kDeckFields.size(); ++f) {
    if (texts[slab::calc::Index(kDeckFields[f].box)] != deck[f]) return false;
  }
  return true;
}

int FindListedModel(const DeckCatalogue& catalogue, std::string_view name) {
  for (int e = 0; e < catalogue.ListedCount(); ++e) {
    const std::string_view stored = catalogue.ModelName(static_cast<std::size_t>(e) + 1);
    if (NamesModel(name, stored, DisplayName(stored))) return e;
  }
  return -1;
}

}  // namespace slab::catalogue
