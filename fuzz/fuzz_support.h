#pragma once
// What every fuzz target shares: how a broken property stops the run, the
// decimal symbols the inputs are read with, and plain reference versions of
// the catalogue's line and column rules to hold the library against.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "slab_calc/decimal_separator.h"

namespace fuzz {

// A property that does not hold is a finding: say which, show the input's
// part that matters, and abort so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* file, int line, const char* what, const std::string& detail) {
  std::fprintf(stderr, "\n%s:%d: property broken: %s\n", file, line, what);
  if (!detail.empty()) std::fprintf(stderr, "  %s\n", detail.c_str());
  std::fflush(stderr);
  std::abort();
}

#define FUZZ_CHECK(condition, detail)                                          \
  do {                                                                         \
    if (!(condition)) ::fuzz::Fail(__FILE__, __LINE__, #condition, (detail));  \
  } while (0)

// Bytes shown with C escapes, so a finding's message is readable.
inline std::string Quoted(std::string_view bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u >= 0x20 && u < 0x7F) {
      out += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      out += hex;
    }
  }
  return out + "\"";
}

// The regional symbols the inputs are read with: the point, the comma that
// many locales use, and a symbol of two UTF-8 bytes (U+066B) that a partial
// match could split.
inline const slab::calc::DecimalSeparator& PickSeparator(std::uint8_t selector) {
  static const slab::calc::DecimalSeparator kSeparators[] = {
      slab::calc::DecimalSeparator("."), slab::calc::DecimalSeparator(","), slab::calc::DecimalSeparator("\xD9\xAB")};
  return kSeparators[selector % 3];
}

// The catalogue file's lines, written from its rules: a NUL byte ends the
// text; CR LF, LF and CR each end a line; a break at the very end adds none.
inline std::vector<std::string_view> ReferenceLines(std::string_view text) {
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines.push_back(text.substr(start, end - start));
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') {
      start = end + 2;
    } else {
      start = end + 1;
    }
  }
  return lines;
}

// Columns of one line, written step by step from the splitting rules with
// byte positions counted from 1: a position list starting at 0, a leading
// comma recorded as 0, a comma at i recorded unless the last recorded
// position is i - 1, the end sentinel L + 1; then column k runs from after
// position k to before position k + 1, trimmed of bytes of value 32 or
// less. Only the first `limit` columns are returned (more do not fit).
inline std::vector<std::string> ReferenceColumns(std::string_view line, std::size_t limit) {
  const std::size_t L = line.size();
  auto byte = [&](std::size_t i) { return line[i - 1]; };  // 1-based
  std::vector<std::size_t> positions{0};
  if (L > 0 && byte(1) == ',') positions.push_back(0);
  for (std::size_t i = 2; i <= L; ++i) {
    if (byte(i) == ',' && positions.back() != i - 1) positions.push_back(i);
  }
  positions.push_back(L + 1);
  std::vector<std::string> columns;
  for (std::size_t k = 0; k + 1 < positions.size() && columns.size() < limit; ++k) {
    std::string text;
    for (std::size_t i = positions[k] + 1; i + 1 <= positions[k + 1]; ++i) text += byte(i);
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
    columns.push_back(text.substr(first, last - first));
  }
  return columns;
}

}  // namespace fuzz
