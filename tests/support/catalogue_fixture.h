#pragma once
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "slab_catalogue/deck_catalogue.h"
#include "slab_catalogue/deck_model.h"

namespace slab::testing {

// Three models; line 0 is the window's design-time profile.
inline constexpr std::string_view kThreeLines =
    "0,YX75-200-600,1.2,151.84,75,56,15,58\n"
    "1,YX70-200-600,0.8,76.57,70,61,14,50\n"
    "2,YX51-250-750,1,52.39,51,47.3,10.2,135\n";

using Names = std::vector<std::string>;

// The six boxes the catalogue writes, in the order B1, B2, B3, hs, TK, Is;
// all empty when a pick writes nothing.
using DeckBoxes = std::array<std::optional<std::string>, 6>;

inline DeckBoxes Texts(const char* b1, const char* b2, const char* b3, const char* hs, const char* tk,
                       const char* is) {
  return {b1, b2, b3, hs, tk, is};
}

class CatalogueTest : public ::testing::Test {
 protected:
  // A load that stops fails the test.
  void Load(std::string_view text) { Expect(catalogue.LoadSectionText(text, separator), true); }
  // The file `name`, passed on as given so that a UTF-8 name reaches the
  // load unconverted.
  void LoadFile(const std::string& name) { Expect(catalogue.LoadSections(name, separator), true); }

  // The message of the load's error; a load that succeeds fails the test.
  std::string LoadError(std::string_view text) { return Expect(catalogue.LoadSectionText(text, separator), false); }
  std::string LoadFileError(const std::string& name) { return Expect(catalogue.LoadSections(name, separator), false); }

  // The model names a complete load lists, as the file holds them.
  Names Listed() const {
    Names names;
    for (int e = 0; e < catalogue.ListedCount(); ++e) {
      names.emplace_back(catalogue.ModelName(static_cast<std::size_t>(e) + 1));
    }
    return names;
  }

  // What picking list entry `entry` writes into the six boxes (-1: nothing
  // selected).
  DeckBoxes Picked(int entry) const {
    const std::optional<slab::catalogue::DeckTexts> texts = slab::catalogue::ModelBoxTexts(catalogue, entry, separator);
    if (!texts) return {};
    const slab::catalogue::DeckTexts& t = *texts;
    return {t[0], t[1], t[2], t[3], t[4], t[5]};
  }

  slab::catalogue::DeckCatalogue catalogue;
  slab::catalogue::CatalogueLoad load;
  slab::calc::DecimalSeparator separator;

 private:
  std::string Expect(slab::catalogue::CatalogueLoad outcome, bool complete) {
    load = std::move(outcome);
    if (load.complete() != complete) {
      ADD_FAILURE() << (complete ? "the load stopped: " + *load.error : std::string("the load succeeded"));
    }
    return load.error.value_or("");
  }
};

}  // namespace slab::testing
