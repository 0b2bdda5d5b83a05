// What a sheet shows of a typed text: every character it can show, U+FFFD
// for each it cannot, a visible end to a text too long for a page, and an
// isolated direction for a name that could turn what follows it.
#include <gtest/gtest.h>

#include "slab_sheet/shown_text.h"

namespace slab::sheet {
namespace {

// Checks, byte for byte, what ShownText, NeedsIsolation and Isolated return for typed texts. Two
// tables of rows drive parameterized tests: a row gives the test its name, the input and the
// expected outcome, so a new case needs a new row and no new test body. The length limit is tested
// apart, because its inputs and expected texts are built by repeating one unit around
// kShownCharacters.
struct ShownCase {
  const char* name;
  // A std::string rather than a pointer, so a row can hold a NUL: C0Controls passes its length, 7,
  // to keep the "\0c" at its end.
  std::string typed;
  std::string shown;
};

class ShownTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownTextTest, ReplacesWhatCannotBeShown) { EXPECT_EQ(ShownText(GetParam().typed), GetParam().shown); }

const std::string kBad = "\xEF\xBF\xBD";  // U+FFFD

// Malformed UTF-8 yields one U+FFFD for each byte, while a well-formed character that cannot be
// shown yields one in all: "\xE4\xB8x" gives two and keeps the x, but the three bytes of U+FFFE
// give one. Some literals are split before "b" because a hex escape would take that letter as
// another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownTextTest,
    ::testing::Values(
        ShownCase{"AsciiAndChinese", "YX75-200 压型钢板", "YX75-200 压型钢板"},
        ShownCase{"BeyondTheBasicPlane", "a\xF0\x9F\x98\x80z", "a\xF0\x9F\x98\x80z"},
        ShownCase{"TabAndLineFeedLayOut", "a\tb\nc", "a\tb\nc"},
        ShownCase{"Gb18030Bytes", "\xD6\xD0\xCE\xC4YX", kBad + kBad + kBad + kBad + "YX"},
        ShownCase{"OverlongSlash", "a\xC0\xAF" "b", "a" + kBad + kBad + "b"},
        ShownCase{"OverlongThreeBytes", "\xE0\x80\xAF", kBad + kBad + kBad},
        ShownCase{"EncodedSurrogate", "\xED\xA0\x80", kBad + kBad + kBad},
        ShownCase{"CutShortAtTheEnd", "ab\xE4\xB8", "ab" + kBad + kBad},
        ShownCase{"CutShortBeforeAscii", "\xE4\xB8x", kBad + kBad + "x"},
        ShownCase{"LoneContinuation", "\x80", kBad},
        ShownCase{"ByteAboveF4", "\xF5\x80\x80\x80", kBad + kBad + kBad + kBad},
        ShownCase{"PastU10FFFF", "\xF4\x90\x80\x80", kBad + kBad + kBad + kBad},
        ShownCase{"NoncharacterFFFE", "N\xEF\xBF\xBEX", "N" + kBad + "X"},
        ShownCase{"NoncharacterFFFF", "N\xEF\xBF\xBFX", "N" + kBad + "X"},
        ShownCase{"NoncharacterFDD0", "\xEF\xB7\x90", kBad},
        ShownCase{"NoncharacterFDEF", "\xEF\xB7\xAF", kBad},
        ShownCase{"LastOfPlaneOne", "\xF0\x9F\xBF\xBE\xF0\x9F\xBF\xBF", kBad + kBad},
        ShownCase{"LastOfPlaneSixteen", "\xF4\x8F\xBF\xBF", kBad},
        ShownCase{"JustBeforeTheNoncharacters", "\xEF\xB7\x8F\xEF\xB7\xB0\xEF\xBF\xBD", "\xEF\xB7\x8F\xEF\xB7\xB0" + kBad},
        ShownCase{"C0Controls", std::string("a\x01\x1B\rb\0c", 7), "a" + kBad + kBad + kBad + "b" + kBad + "c"},
        ShownCase{"DeleteAndC1", "a\x7F\xC2\x85" "b", "a" + kBad + kBad + "b"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string Repeated(const std::string& unit, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += unit;
  return s;
}

TEST(ShownTextLengthTest, ALongTextKeepsItsStartAndSaysHowLongItWas) {
  EXPECT_EQ(ShownText(Repeated("名", kShownCharacters)), Repeated("名", kShownCharacters));
  // The limit counts characters, not bytes: 201 of these take 603 bytes. The written-out 201 ties
  // this line to a kShownCharacters of 200.
  EXPECT_EQ(ShownText(Repeated("名", kShownCharacters + 1)), Repeated("名", kShownCharacters) + "…（共 201 字）");
  EXPECT_EQ(ShownText(Repeated("Y", 100000)), Repeated("Y", kShownCharacters) + "…（共 100000 字）");
  // Bytes that are no character count as one each, as they are shown.
  EXPECT_EQ(ShownText(Repeated("\xFF", 300)), Repeated(kBad, kShownCharacters) + "…（共 300 字）");
  // With kWholeText the same length that is cut above comes back entire, with no count added.
  EXPECT_EQ(ShownText(Repeated("a", 300), kWholeText), Repeated("a", 300));
}

struct DirectionCase {
  const char* name;
  std::string typed;
  bool isolated;
};

class IsolatedTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(IsolatedTest, IsolatesWhatCouldTurnTheTextAfterIt) {
  const DirectionCase& c = GetParam();
  EXPECT_EQ(NeedsIsolation(c.typed), c.isolated);
  // U+2068 opens an isolate that takes its direction from its own first strong character, and
  // U+2069 closes it. Other names must come back unchanged, the empty one included.
  EXPECT_EQ(Isolated(c.typed), c.isolated ? "\u2068" + c.typed + "\u2069" : c.typed);
}

// One right-to-left character anywhere is enough: the Arabic row starts with Latin letters and is
// still isolated.
INSTANTIATE_TEST_SUITE_P(Cases, IsolatedTest,
                         ::testing::Values(DirectionCase{"Latin", "YX75-200-600", false},
                                           DirectionCase{"Chinese", "滨江花园3#楼", false},
                                           DirectionCase{"Empty", "", false},
                                           DirectionCase{"RightToLeftOverride", "\u202Eabc", true},
                                           DirectionCase{"RightToLeftMark", "a\u200Fb", true},
                                           DirectionCase{"RightToLeftIsolate", "a\u2067b", true},
                                           DirectionCase{"Hebrew", "\u05E9\u05DC\u05D5\u05DD", true},
                                           DirectionCase{"Arabic", "YX \u0645", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace slab::sheet
