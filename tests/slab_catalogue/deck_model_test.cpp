// The catalogue's one mapping from a record to the six boxes: the texts a
// model gives without a window, and finding a model by its name.
#include <gtest/gtest.h>

#include "support/catalogue_fixture.h"
#include "support/gb18030_reading.h"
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

// A model is named only while its six boxes hold what picking it wrote;
// the other eight boxes do not matter.
TEST_F(CatalogueTest, BoxesHoldAModelOnlyWithItsOwnSixTexts) {
  Load(kThreeLines);
  const slab::catalogue::DeckModel record = catalogue.Record(2);  // YX51-250-750: 47.3 10.2 135 51 1 52.39
  const auto picked = [&](const slab::calc::DecimalSeparator& sep) {
    slab::calc::BoxTexts texts = slab::calc::kDesignTimeTexts;
    ApplyDeckTexts(RecordBoxTexts(record, sep), texts, [](slab::calc::Input) { return false; });
    return texts;
  };
  struct Case {
    const char* name;
    slab::calc::Input box;
    const char* text;  // nullptr: the box as picked
    const char* separator;
    bool holds;
  };
  using slab::calc::Input;
  const Case cases[] = {
      {"AsPicked", Input::hs, nullptr, ".", true},
      {"OtherBoxesEdited", Input::hc, "120", ".", true},
      {"DepthEdited", Input::hs, "60", ".", false},
      {"SameNumberOtherDigits", Input::hs, "51.0", ".", false},
      {"BlanksAround", Input::B1, " 47.3", ".", false},
      {"ThicknessEdited", Input::TK, "0.5", ".", false},
      {"InertiaEmptied", Input::Is, "", ".", false},
      {"CommaAsPicked", Input::B1, nullptr, ",", true},
      {"PointWhereCommaIsWritten", Input::B1, "47.3", ",", false},
  };
  for (const Case& c : cases) {
    const slab::calc::DecimalSeparator sep(c.separator);
    slab::calc::BoxTexts texts = picked(sep);
    if (c.text) texts[slab::calc::Index(c.box)] = c.text;
    EXPECT_EQ(BoxesHoldModel(record, texts, sep), c.holds) << c.name;
  }
}

TEST_F(CatalogueTest, FindsTheFirstListedModelByStoredOrShownName) {
  if (!slab::testing::SystemReadsGb18030()) GTEST_SKIP() << slab::testing::kNoGb18030;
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
