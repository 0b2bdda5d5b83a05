/*
 * Turns load factors and title-block fields into texts under keys and back, each Remember function
 * storing what its Remembered counterpart reads.
 */
#include "slab_form/preferences.h"

namespace slab::form {

slab::calc::LoadFactors RememberedLoadFactors(const Preferences& preferences) {
  const std::optional<std::string> key = preferences.Load(kLoadFactorsKey);
  return key ? slab::calc::LoadFactorsNamed(*key).value_or(slab::calc::kDefaultLoadFactors)
             : slab::calc::kDefaultLoadFactors;
}

void RememberLoadFactors(Preferences& preferences, slab::calc::LoadFactors factors) {
  preferences.Store(kLoadFactorsKey, slab::calc::LoadFactorsOf(factors).key);
}

slab::design::TitleBlock RememberedTitleBlock(const Preferences& preferences) {
  slab::design::TitleBlock title;
  for (const slab::design::TitleField& field : slab::design::kTitleFields) {
    title.*field.member = preferences.Load(field.key).value_or("");
  }
  return title;
}

void RememberTitleBlock(Preferences& preferences, const slab::design::TitleBlock& title) {
  // Empty fields are stored too; if they were skipped, a field the user cleared would come back
  // with its earlier text on the next read.
  for (const slab::design::TitleField& field : slab::design::kTitleFields) {
    preferences.Store(field.key, title.*field.member);
  }
}

}  // namespace slab::form
