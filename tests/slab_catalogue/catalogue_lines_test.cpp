/*
 * Checks how CatalogueLines cuts raw bytes into lines. Each table case goes through ReadAll, which
 * calls Next until it returns false and copies every view it hands out into a string, and the
 * result is compared with the expected lines.
 */
#include "slab_catalogue/catalogue_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slab::catalogue {
namespace {

std::vector<std::string> ReadAll(std::string_view bytes) {
  CatalogueLines lines(bytes);
  std::vector<std::string> out;
  std::string_view line;
  while (lines.Next(line)) out.emplace_back(line);
  return out;
}

TEST(CatalogueLines, BreaksNulAndFinalBreak) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A break ends the line before it and opens none after it: "a\n" is one line, while "a\n\n" is
  // "a" and an empty one.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two breaks
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\rb\r\rc\nd\re\r\nf", {"a", "b", "", "c", "d", "e", "f"}},  // breaks of both kinds, far apart
      {"a\n\n", {"a", ""}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\nb\0c\nd"s, {"a", "b"}},  // nothing after a NUL is read
      {"\0a\nb"s, {}},
      {"a\n\0"s, {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    EXPECT_EQ(ReadAll(c.bytes), c.lines);
  }
}

}  // namespace
}  // namespace slab::catalogue
