#pragma once
// Finding the lines of a report or a command's output by their text, so a
// test names the line it means and does not break when others move.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace slab::testing {

// The occurrence-th line (0: the first) that starts with `start`; when there
// is none, a text that says so, which no expected line equals.
inline std::string LineStartingWith(const std::vector<std::string>& lines, std::string_view start,
                                    int occurrence = 0) {
  for (const std::string& line : lines) {
    if (line.starts_with(start) && occurrence-- == 0) return line;
  }
  return "<no line starting with \"" + std::string(start) + "\">";
}

// Where the first line equal to `line` stands; lines.size() when none is.
inline std::size_t PositionOf(const std::vector<std::string>& lines, std::string_view line) {
  return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// Where the first line equal to `line` stands, for a test that reads on from
// there: a missing line fails the test, which then gets lines.size().
inline std::size_t IndexOf(const std::vector<std::string>& lines, std::string_view line) {
  const std::size_t at = PositionOf(lines, line);
  if (at == lines.size()) ADD_FAILURE() << "no line \"" << line << "\"";
  return at;
}

}  // namespace slab::testing
