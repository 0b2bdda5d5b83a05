#include "slab_catalogue/display_name.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <string>

#include "support/gb18030_reading.h"

namespace slab::catalogue {
namespace {

// "YX75-200-600 开口型" as a Chinese Windows editor saves it.
constexpr const char* kGbName = "YX75-200-600 \xBF\xAA\xBF\xDA\xD0\xCD";

TEST(DisplayName, Utf8NamesShowAsTheyAre) {
  EXPECT_EQ(DisplayName("YX75-200-600"), "YX75-200-600");
  EXPECT_EQ(DisplayName("YX75-200-600 开口型"), "YX75-200-600 开口型");
  EXPECT_EQ(DisplayName(""), "");
}

TEST(DisplayName, OtherNamesAreReadAsGb18030) {
  if (!slab::testing::SystemReadsGb18030()) GTEST_SKIP() << slab::testing::kNoGb18030;
  EXPECT_EQ(DisplayName(kGbName), "YX75-200-600 开口型");
  // The first two bytes alone would pass as UTF-8 ("¥"); the whole name
  // decides.
  EXPECT_EQ(DisplayName("\xC2\xA5\xB0\xE5"), "楼板");
  // A four-byte sequence, beyond the two-byte Chinese code pages.
#ifdef _WIN32
  if (!IsValidCodePage(54936)) GTEST_SKIP() << "no GB18030 code page on this system (Wine): read as GBK";
#endif
  EXPECT_EQ(DisplayName("\x81\x30\x89\x38"), "ß");
}

TEST(DisplayName, BytesThatAreNeitherShowAsReplacementCharacters) {
  EXPECT_EQ(DisplayName("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
  if (!slab::testing::SystemReadsGb18030()) GTEST_SKIP() << slab::testing::kNoGb18030;
  EXPECT_EQ(DisplayName("\xD6\xD0\x81"), "中\xEF\xBF\xBD");  // cut off at the end
}

TEST(IsValidUtf8, RejectsMalformedSequences) {
  struct Case {
    const char* bytes;
    bool valid;
  };
  const Case cases[] = {
      {"plain", true},
      {"压型钢板", true},
      {"\xF0\x9F\x98\x80", true},   // U+1F600
      {"\xC0\xAF", false},          // overlong "/"
      {"\xE0\x80\xAF", false},      // overlong
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xE5\x8E", false},          // cut off
      {"\x80", false},              // lone continuation byte
      {"\xD6\xD0", false},          // "中" in GB18030
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
  }
}

}  // namespace
}  // namespace slab::catalogue
