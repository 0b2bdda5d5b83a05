/*
 * Checks SectionStore, which holds each record's two names and six numbers and returns them
 * together as a DeckModel. A test sizes the store first, then writes names and numbers by record
 * index and reads whole records back. The cases look for damage to neighbours: records never
 * written, records cut off by a resize, names rewritten at other lengths, and copies.
 */
#include "slab_catalogue/section_store.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace slab::catalogue {
namespace {

using slab::catalogue::SectionStore;
using slab::catalogue::DeckModel;

bool IsZero(const DeckModel& s) {
  return s.Tag.empty() && s.Model.empty() && s.TK == 0 && s.Is == 0 && s.hs == 0 && s.B1 == 0 && s.B2 == 0 &&
         s.B3 == 0;
}

// Column c gets first + c, so a record written with 1 holds 1 to 6 and its B3 is first + 5.
void Write(SectionStore& store, std::size_t r, const std::string& tag, const std::string& model, double first) {
  store.SetNames(r, tag, model);
  for (std::size_t c = 0; c < SectionStore::kNumberCount; ++c) store.SetNumber(r, c, first + static_cast<double>(c));
}

TEST(SectionStore, RecordsNeverWrittenReadAsZeroAtAnySize) {
  SectionStore store;
  // Ten million records are asked for and none is written, so every read here must produce the
  // zeros by itself.
  store.resize(10'000'000);
  EXPECT_EQ(store.size(), 10'000'000u);
  EXPECT_TRUE(IsZero(store.record(0)));
  EXPECT_TRUE(IsZero(store.record(9'999'999)));
  EXPECT_EQ(store.model(5'000'000), "");
}

TEST(SectionStore, FieldsWrittenOneAtATimeKeepTheOthers) {
  SectionStore store;
  store.resize(3);
  store.SetNumber(1, 3, 61);  // B1
  store.SetNames(1, "1", "YX70-200-600");
  const DeckModel s = store.record(1);
  EXPECT_EQ(s.Tag, "1");
  EXPECT_EQ(s.Model, "YX70-200-600");
  EXPECT_EQ(s.B1, 61);
  EXPECT_EQ(s.TK, 0);
  EXPECT_TRUE(IsZero(store.record(0)));  // filled in below the written one
  EXPECT_TRUE(IsZero(store.record(2)));
}

TEST(SectionStore, NumbersMapToTheirFieldsInColumnOrder) {
  SectionStore store;
  store.resize(1);
  Write(store, 0, "t", "m", 1);
  const DeckModel s = store.record(0);
  const std::array<double, 6> numbers = {s.TK, s.Is, s.hs, s.B1, s.B2, s.B3};
  EXPECT_EQ(numbers, (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
}

TEST(SectionStore, ShrinkingForgetsTheRecordsBeyondAndGrowingBringsZeros) {
  SectionStore store;
  store.resize(5000);
  for (std::size_t r = 0; r < 5000; ++r) Write(store, r, std::to_string(r), "M" + std::to_string(r), 1);
  store.resize(4097);  // across a block boundary
  store.resize(5000);
  // Index 4096 is the last one that a size of 4097 keeps. The next record was written too, so
  // finding it blank shows that growing again does not bring old contents back.
  EXPECT_EQ(store.record(4096).Model, "M4096");
  EXPECT_TRUE(IsZero(store.record(4097)));
  EXPECT_TRUE(IsZero(store.record(4999)));
  store.resize(0);
  store.resize(2);
  EXPECT_TRUE(IsZero(store.record(0)));
}

// A later load rewrites records in order while the ones after them stay
// from the earlier load, in names of every length (a long name needs a
// multi-byte length, the empty one none).
TEST(SectionStore, RewritingNamesKeepsEveryOtherRecordIntact) {
  SectionStore store;
  const std::size_t n = 300;
  store.resize(n);
  // Model lengths run from 0 to 299 here. The passes below give the even records lengths of 300 -
  // r, so record 0 grows from empty to 300 bytes while record 298 shrinks to 2.
  for (std::size_t r = 0; r < n; ++r) Write(store, r, "t" + std::to_string(r), std::string(r, 'a'), 0);
  for (int pass = 0; pass < 5; ++pass) {
    for (std::size_t r = 0; r < n; r += 2) Write(store, r, "", std::string(n - r, 'b'), pass);
  }
  for (std::size_t r = 0; r < n; ++r) {
    const DeckModel s = store.record(r);
    if (r % 2 == 0) {
      EXPECT_EQ(s.Tag, "") << r;
      EXPECT_EQ(s.Model, std::string(n - r, 'b')) << r;
      // The last pass writes with first = 4, and B3 is column 5, so 9 is expected.
      EXPECT_EQ(s.B3, 4 + 5) << r;
    } else {
      EXPECT_EQ(s.Tag, "t" + std::to_string(r)) << r;
      EXPECT_EQ(s.Model, std::string(r, 'a')) << r;
    }
  }
}

// A reload writes most names as they are; a change in either one must
// still land, whichever of the two it is.
TEST(SectionStore, NamesWrittenAgainReadAsLastWritten) {
  // All but the last case keep the lengths of both names, so a store that compared only lengths
  // before skipping a write would miss the change.
  const struct {
    const char* name;
    const char* tag;
    const char* model;
  } cases[] = {{"Same", "t1", "M1"}, {"OtherTag", "t2", "M1"}, {"OtherModel", "t1", "M2"},
               {"Swapped", "M1", "t1"}, {"Empty", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SectionStore store;
    store.resize(3);
    for (std::size_t r = 0; r < 3; ++r) Write(store, r, "t1", "M1", 1);
    // Only the middle record is rewritten. Its neighbours hold the same names as it did, and they
    // must keep them.
    store.SetNames(1, c.tag, c.model);
    EXPECT_EQ(store.record(1).Tag, c.tag);
    EXPECT_EQ(store.record(1).Model, c.model);
    EXPECT_EQ(store.record(1).B3, 6);
    EXPECT_EQ(store.record(0).Model, "M1");
    EXPECT_EQ(store.record(2).Model, "M1");
  }
}

TEST(SectionStore, ACopyIsIndependent) {
  SectionStore store;
  store.resize(2);
  Write(store, 1, "a", "A", 1);
  // The copy is taken between two writes to the same record, so it must still show the first.
  const SectionStore copy = store;
  Write(store, 1, "b", "B", 2);
  EXPECT_EQ(copy.record(1).Model, "A");
  EXPECT_EQ(store.record(1).Model, "B");
}

}  // namespace
}  // namespace slab::catalogue
