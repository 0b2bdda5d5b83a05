// Our data/SECTION.TXT: it loads, and every model is the profile its name
// says, built the way data/README.md describes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "test_paths.h"

#include "slab_catalogue/catalogue_file.h"
#include "slab_catalogue/deck_catalogue.h"
#include "slab_catalogue/display_name.h"

namespace slab::catalogue {
using namespace slab::testing;
namespace {

// The path of the shipped catalogue, which the test reads twice: as raw bytes and through
// LoadSections.
std::string SampleFile() { return slab::testing::Source("data/SECTION.TXT"); }

struct NameParts {
  double depth, pitch, cover, thickness;
};

// "YX75-200-600-0.8"
bool ParseName(const std::string& name, NameParts& p) {
  int used = 0;
  // The count that %n stores is not part of sscanf's result, so four numbers give 4. Comparing it
  // with the name's size rejects trailing text: "YX75-200-600-0.8x" also gives 4 but stops one
  // character short.
  return std::sscanf(name.c_str(), "YX%lf-%lf-%lf-%lf%n", &p.depth, &p.pitch, &p.cover, &p.thickness, &used) == 4 &&
         used == static_cast<int>(name.size());
}

TEST(SampleCatalogue, LoadsWithEveryModelMatchingItsName) {
  const std::string bytes = slab::catalogue::ReadCatalogueFile(SampleFile());
  EXPECT_TRUE(slab::catalogue::IsValidUtf8(bytes));
  EXPECT_NE(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << "a byte-order mark would become part of the first Tag";

  slab::catalogue::DeckCatalogue catalogue;
  const slab::catalogue::CatalogueLoad load = catalogue.LoadSections(SampleFile(), slab::calc::DecimalSeparator());
  EXPECT_EQ(load.error, std::nullopt);
  EXPECT_GE(catalogue.ListedCount(), 12);
  EXPECT_LE(catalogue.ListedCount(), 20);

  std::map<std::string, double> previous_is;  // per profile, by rising thickness
  // Bounded by LineCount, since the blank record after the last line has no name to parse.
  for (int r = 0; r < catalogue.LineCount(); ++r) {
    const slab::catalogue::DeckModel s = catalogue.Record(static_cast<std::size_t>(r));
    SCOPED_TRACE(s.Model);
    NameParts p{};
    ASSERT_TRUE(ParseName(s.Model, p));
    EXPECT_EQ(s.hs, p.depth);
    EXPECT_EQ(s.TK, p.thickness);
    // One pitch is two B1, two B2 and one B3: 56, 15 and 58 give 112 + 30 + 58 = 200.
    EXPECT_DOUBLE_EQ(2 * s.B1 + 2 * s.B2 + s.B3, p.pitch);
    EXPECT_DOUBLE_EQ(s.B2, 0.2 * s.hs);
    EXPECT_EQ(p.cover, 3 * p.pitch);
    if (r == 0) continue;  // line 0 repeats line 1
    // Cutting at the last dash drops the thickness, so "YX75-200-600-0.8" is filed under
    // "YX75-200-600". A profile seen for the first time starts from 0, and its lines must then
    // stand in order of rising Is.
    const std::string profile = s.Model.substr(0, s.Model.rfind('-'));
    EXPECT_GT(s.Is, previous_is[profile]);
    previous_is[profile] = s.Is;
  }
  const slab::catalogue::DeckModel line0 = catalogue.Record(0);
  const slab::catalogue::DeckModel line1 = catalogue.Record(1);
  EXPECT_EQ(line0.Model, line1.Model);
  EXPECT_EQ((std::array{line0.TK, line0.Is, line0.hs, line0.B1, line0.B2, line0.B3}),
            (std::array{line1.TK, line1.Is, line1.hs, line1.B1, line1.B2, line1.B3}));
}

}  // namespace
}  // namespace slab::catalogue
