// The catalogue's one mapping from a record to the six boxes: the texts a
// model gives without a window, and finding a model by its name.
#include <gtest/gtest.h>

#include "support/catalogue_fixture.h"
#include "slab_catalogue/deck_model.h"

namespace slab::catalogue {
using namespace slab::testing;
namespace {

// Each model's texts follow its record's columns, the number in each written
// with the regional separator.
TEST_F(CatalogueTest, ModelBoxTextsFollowTheRecordsColumns) {
  Load(kThreeLines);
  EXPECT_EQ(Picked(1), Texts("47.3", "10.2", "135", "51", "1", "52.39"));
  separator = slab::calc::DecimalSeparator(",");
  EXPECT_EQ(Picked(1), Texts("47,3", "10,2", "135", "51", "1", "52,39"));
}

TEST_F(CatalogueTest, FindsTheFirstListedModelByStoredOrShownName) {
  const std::string gb = "YX75 \xBF\xAA\xBF\xDA";  // "开口" in GB18030
  Load("0," + gb + ",1,2,3,4,5,6\n1,A,1,2,3,4,5,6\n2," + gb + ",1,2,3,4,5,6\n3,A,1,2,3,4,5,6\n");
  struct Case {
    std::string name;
    int entry;
  };
  const Case cases[] = {{"A", 0}, {gb, 1}, {"YX75 开口", 1}, {"a", -1}, {"", -1}, {"YX75", -1}};
  for (const Case& c : cases) EXPECT_EQ(slab::catalogue::FindListedModel(catalogue, c.name), c.entry) << c.name;
}

TEST_F(CatalogueTest, AnEmptyOrOneLineCatalogueListsNothing) {
  for (const char* text : {"", "0,only,1,2,3,4,5,6\n"}) {
    Load(text);
    EXPECT_EQ(catalogue.ListedCount(), 0) << text;
    EXPECT_EQ(slab::catalogue::FindListedModel(catalogue, "only"), -1) << text;
  }
}

}  // namespace
}  // namespace slab::catalogue
