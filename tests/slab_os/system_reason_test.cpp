/*
 * Compares trimmed system messages with exact expected strings, from a plain ending to nothing
 * left.
 */
#include "slab_os/system_reason.h"

#include <gtest/gtest.h>

namespace {

TEST(CleanSystemReason, DropsTrailingBlanksControlsAndFullStops) {
  EXPECT_EQ(slab::os::CleanSystemReason("Access is denied.\r\n"), "Access is denied");
  EXPECT_EQ(slab::os::CleanSystemReason("No such file or directory"), "No such file or directory");
  // Stops and blanks alternate, so stripping each kind once would leave " . " behind; the stops
  // inside "e.g." stay.
  EXPECT_EQ(slab::os::CleanSystemReason("e.g. in use . . \t"), "e.g. in use");
  EXPECT_EQ(slab::os::CleanSystemReason(" ..\n"), "");
}

}  // namespace
