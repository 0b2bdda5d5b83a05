// --vary=NAME:VALUES, with either decimal separator.
#include "cli/vary_option.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "slab_calc/slab_error.h"

namespace slab::cli {
namespace {

using Values = std::vector<std::string>;

TEST(VaryOptionTest, SplitsValuesWithoutTakingTheDecimalSeparatorForOne) {
  const slab::calc::DecimalSeparator point, comma(",");
  const slab::cli::VaryOption live = slab::cli::ParseVaryOption("LIVE:2,3.5;5", point);
  EXPECT_EQ(live.input, slab::calc::Input::LIVE);
  EXPECT_EQ(live.values, (Values{"2", "3.5", "5"}));
  const slab::cli::VaryOption hc = slab::cli::ParseVaryOption("hc:80;100,5", comma);
  EXPECT_EQ(hc.input, slab::calc::Input::hc);
  EXPECT_EQ(hc.values, (Values{"80", "100,5"}));
  // The input in any letter case, as a batch schedule's columns.
  EXPECT_EQ(slab::cli::ParseVaryOption("live:2", point).input, slab::calc::Input::LIVE);
  EXPECT_EQ(slab::cli::ParseVaryOption("HC:80", point).input, slab::calc::Input::hc);
  // Blanks are part of a value, as in a box.
  EXPECT_EQ(slab::cli::ParseVaryOption("Is: 100 ", point).values, (Values{" 100 "}));
}

TEST(VaryOptionTest, RejectsWhatCannotBeATable) {
  const slab::calc::DecimalSeparator point;
  const std::pair<const char*, const char*> cases[] = {
      {"LIVE", "expected NAME:VALUE"},
      {"L:3,4", "the span L is what the table finds"},
      {"LIFE:2", "no input named \"LIFE\""},
      {"LIVE:2,,3", "'' is not a valid floating point value."},
      {"LIVE:2,3,5", ""},  // three values with a point separator: fine
      {"fc:11,9", ""},
  };
  for (const auto& [text, says] : cases) {
    SCOPED_TRACE(text);
    if (*says == '\0') {
      EXPECT_NO_THROW(slab::cli::ParseVaryOption(text, point));
      continue;
    }
    try {
      slab::cli::ParseVaryOption(text, point);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
    }
  }
}

// A value beyond the double range is the fault the report would meet, not a
// usage error: slabcalc ends with its message and exit status 1.
TEST(VaryOptionTest, ValueBeyondTheDoubleRangeIsAFault) {
  try {
    slab::cli::ParseVaryOption("LIVE:2,1e400", slab::calc::DecimalSeparator());
    ADD_FAILURE() << "accepted";
  } catch (const slab::calc::SlabError& e) {
    EXPECT_EQ(e.message(), "--vary: Floating point overflow");
  }
}

}  // namespace
}  // namespace slab::cli
