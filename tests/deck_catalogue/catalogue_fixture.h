#pragma once
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "deck_catalogue/deck_catalogue.h"
#include "deck_catalogue/memory_catalogue_view.h"
#include "slab_calc/slab_error.h"

namespace deck_test {

// Three models; line 0 is the window's design-time profile.
inline constexpr std::string_view kThreeLines =
    "0,YX75-200-600,1.2,151.84,75,56,15,58\n"
    "1,YX70-200-600,0.8,76.57,70,61,14,50\n"
    "2,YX51-250-750,1,52.39,51,47.3,10.2,135\n";

// The six boxes the catalogue writes, in the order B1, B2, B3, hs, TK, Is.
using DeckBoxes = std::array<std::optional<std::string>, 6>;

inline DeckBoxes Boxes(const deck::MemoryCatalogueView& view) {
  using slab::Index;
  using slab::Input;
  const auto& b = view.boxes;
  return {b[Index(Input::B1)], b[Index(Input::B2)], b[Index(Input::B3)],
          b[Index(Input::hs)], b[Index(Input::TK)], b[Index(Input::Is)]};
}

inline DeckBoxes Texts(const char* b1, const char* b2, const char* b3, const char* hs, const char* tk,
                       const char* is) {
  return {b1, b2, b3, hs, tk, is};
}

class CatalogueTest : public testing::Test {
 protected:
  void Load(std::string_view text) { catalogue.LoadSectionText(text, view, separator); }

  // The message of the load's error; a load that succeeds fails the test.
  std::string LoadError(std::string_view text) {
    try {
      Load(text);
    } catch (const slab::SlabError& e) {
      return e.what();
    }
    ADD_FAILURE() << "the load succeeded";
    return {};
  }

  // The message of a load of the file `name`, passed on as given so that a
  // UTF-8 name reaches the load unconverted; a load that succeeds fails the
  // test.
  std::string LoadFileError(const std::string& name) {
    try {
      catalogue.LoadSections(view, separator, name);
    } catch (const slab::SlabError& e) {
      return e.what();
    }
    ADD_FAILURE() << "the load succeeded";
    return {};
  }

  // What the user's pick of list entry `entry` does.
  void Pick(int entry) {
    view.SelectModel(entry);
    catalogue.ApplySection(view, separator);
  }

  deck::DeckCatalogue catalogue;
  deck::MemoryCatalogueView view;
  slab::DecimalSeparator separator;
};

}  // namespace deck_test
