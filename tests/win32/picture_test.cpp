// The two pictures decode from the program's resources; damaged bytes give an
// empty picture and never end the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/resource_ids.h"
#include "win32/wic_picture.h"

namespace {

using slab::win32::DecodePicture;
using slab::win32::ResourceBytes;

TEST(Win32Picture, BothPicturesDecodeAtTheirOwnSize) {
  struct Case {
    int resource;
    int width, height;
  };
  for (const Case c : {Case{SLAB_SECTION_PICTURE, 488, 160}, Case{SLAB_BANNER_PICTURE, 183, 46}}) {
    SCOPED_TRACE(c.resource);
    // The decoder needs COM, which the program's main starts before any test runs.
    const slab::win32::Picture picture = DecodePicture(ResourceBytes(c.resource));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture.width(), c.width);
    EXPECT_EQ(picture.height(), c.height);
  }
}

TEST(Win32Picture, DamagedBytesGiveAnEmptyPicture) {
  const std::span<const std::byte> real = ResourceBytes(SLAB_BANNER_PICTURE);
  // The cases below take the first 40 bytes, and first() on a shorter span is undefined.
  ASSERT_GT(real.size(), 100u);
  const std::vector<std::byte> noise(400, std::byte{0x5A});
  // A copy, so that the plain noise case keeps its own bytes. After the marker comes 0x5A, which
  // cannot open a segment, as that needs 0xFF.
  std::vector<std::byte> start_then_noise(noise);
  start_then_noise[0] = std::byte{0xFF};  // the start-of-image marker
  start_then_noise[1] = std::byte{0xD8};
  struct Case {
    const char* name;
    std::span<const std::byte> bytes;
  };
  // The spans only point at the vectors and the resource, so these must outlive the loop.
  const Case cases[] = {
      {"empty", {}},
      {"not a picture", noise},
      {"only the start-of-image marker", real.first(2)},
      {"cut after the header", real.first(40)},
      {"start-of-image marker, then no segment", start_then_noise},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DecodePicture(c.bytes));
  }
}

// Together with the empty case above, this makes a missing resource end as an empty picture.
TEST(Win32Picture, AMissingResourceHasNoBytes) { EXPECT_TRUE(ResourceBytes(4242).empty()); }

}  // namespace
