#pragma once
// A catalogue loaded once, so that a load of something that is no catalogue
// file has a state to keep; shared by the tests of each system's kinds of
// file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/catalogue_fixture.h"
#include "support/temp_dir.h"

namespace slab::testing {

namespace fs = std::filesystem;
class CatalogueFileKindsTest : public CatalogueTest {
 protected:
  // A first complete load, so that a failed one has something to keep.
  void SetUp() override {
    Load(kThreeLines);
  }

  void ExpectStateOfTheFirstLoad() {
    EXPECT_EQ(catalogue.LineCount(), 3);
    ASSERT_EQ(catalogue.RecordCount(), 4u);
    EXPECT_EQ(catalogue.Record(2).Model, "YX51-250-750");
    // A file that does not open shows no names.
    EXPECT_TRUE(load.names_read.empty());
    EXPECT_EQ(Listed(), (Names{"YX70-200-600", "YX51-250-750"}));
    EXPECT_EQ(Picked(0), Texts("61", "14", "50", "70", "0.8", "76.57"));
  }

  static std::string CannotOpen(const fs::path& file, const char* reason) {
    return "Cannot open file \"" + file.string() + "\". " + reason;
  }

  TempDir dir;
};

}  // namespace slab::testing
