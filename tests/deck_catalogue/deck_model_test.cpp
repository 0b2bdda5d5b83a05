// The catalogue's one mapping from a record to the six boxes: the texts a
// model gives without a window, and finding a model by its name.
#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "deck_catalogue/deck_model.h"

namespace deck_test {
namespace {

DeckBoxes AsBoxes(const deck::DeckTexts& t) { return {t[0], t[1], t[2], t[3], t[4], t[5]}; }

// What a model gives is what picking it in the list writes, for every entry
// and for no selection (record 0), with either separator.
TEST_F(CatalogueTest, ModelBoxTextsAreWhatPickingTheModelWrites) {
  for (const char* symbol : {".", ","}) {
    SCOPED_TRACE(symbol);
    separator = slab::DecimalSeparator(symbol);
    Load(std::string(symbol) == "." ? std::string(kThreeLines)
                                    : "0,A,1,151,75,56,15,58\n1,B,2,76,70,61,14,50\n2,C,1,52,51,47,10,135\n");
    ASSERT_EQ(catalogue.ListedCount(), 2);
    for (int entry : {-1, 0, 1}) {
      SCOPED_TRACE(entry);
      Pick(entry);
      EXPECT_EQ(AsBoxes(deck::ModelBoxTexts(catalogue, entry, separator)), Boxes(view));
    }
  }
}

TEST_F(CatalogueTest, ModelBoxTextsFollowTheRecordsColumns) {
  Load(kThreeLines);
  EXPECT_EQ(AsBoxes(deck::ModelBoxTexts(catalogue, 1, separator)), Texts("47.3", "10.2", "135", "51", "1", "52.39"));
}

TEST_F(CatalogueTest, FindsTheFirstListedModelByStoredOrShownName) {
  const std::string gb = "YX75 \xBF\xAA\xBF\xDA";  // "开口" in GB18030
  Load("0," + gb + ",1,2,3,4,5,6\n1,A,1,2,3,4,5,6\n2," + gb + ",1,2,3,4,5,6\n3,A,1,2,3,4,5,6\n");
  struct Case {
    std::string name;
    int entry;
  };
  const Case cases[] = {{"A", 0}, {gb, 1}, {"YX75 开口", 1}, {"a", -1}, {"", -1}, {"YX75", -1}};
  for (const Case& c : cases) EXPECT_EQ(deck::FindListedModel(catalogue, c.name), c.entry) << c.name;
}

TEST_F(CatalogueTest, AnEmptyOrOneLineCatalogueListsNothing) {
  for (const char* text : {"", "0,only,1,2,3,4,5,6\n"}) {
    Load(text);
    EXPECT_EQ(catalogue.ListedCount(), 0) << text;
    EXPECT_EQ(deck::FindListedModel(catalogue, "only"), -1) << text;
  }
}

}  // namespace
}  // namespace deck_test
