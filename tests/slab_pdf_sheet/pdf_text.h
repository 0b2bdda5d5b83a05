#pragma once
// A PDF sheet read back with poppler's tools: its pages and its text.
#include <algorithm>
#include <regex>
#include <string>

#include "support/run_command.h"

namespace slab::testing {

// pdftotext spreads runs with blanks, breaks wrapped lines and turns an
// ideographic space into a break; compare without any of them.
inline std::string WithoutBlanks(std::string s) {
  const std::string ideographic = "\u3000";
  for (std::size_t at = s.find(ideographic); at != std::string::npos; at = s.find(ideographic, at)) {
    s.erase(at, ideographic.size());
  }
  s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\f'; }), s.end());
  return s;
}

// The whole text of a PDF file, without blanks; empty when it cannot be read.
inline std::string PdfText(const std::string& file) {
  const Command c = RunCommand("pdftotext -enc UTF-8 '" + file + "' -");
  return c.status == 0 ? WithoutBlanks(c.out) : std::string();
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
