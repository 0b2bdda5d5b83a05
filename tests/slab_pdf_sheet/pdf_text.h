#pragma once
// A PDF sheet read back with poppler's tools: its pages and its text.
#include <algorithm>
#include <regex>
#include <string>

#include "support/run_command.h"

namespace slab::testing {

// Text runs may be spread with blanks by pdftotext's layout; compare
// without them.
inline std::string WithoutBlanks(std::string s) {
  s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\f'; }), s.end());
  return s;
}

inline int PageCount(const std::string& file) {
  const Command info = RunCommand("pdfinfo '" + file + "'");
  std::smatch m;
  const std::regex pages("Pages:\\s+(\\d+)");
  return std::regex_search(info.out, m, pages) ? std::stoi(m[1]) : -1;
}

inline std::string PageText(const std::string& file, int page) {
  return WithoutBlanks(RunCommand("pdftotext -enc UTF-8 -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                  " '" + file + "' -")
                           .out);
}

}  // namespace slab::testing
