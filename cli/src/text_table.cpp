/*
 * Prints rows of UTF-8 cells in columns that line up on a terminal, counting East Asian wide
 * characters as two columns. PrintAlignedTable escapes the cells, measures each column with
 * DisplayWidth and then pads; DisplayWidth decodes the text one code point at a time.
 */
#include "cli/text_table.h"

#include <algorithm>
#include <ostream>

#include "cli/visible_text.h"

namespace slab::cli {
namespace {

// Ranges of characters drawn two columns wide; 中, U+4E2D, falls in 0x4E00 to 0x9FFF.
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that
// starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

// The code point starting at `i`; a malformed sequence counts as one
// narrow character per byte, as a terminal shows a replacement for it.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  const std::size_t length = SequenceLength(lead);
  if (length == 0 || i + length > s.size()) {
    ++i;
    return U'\uFFFD';
  }
  // The mask keeps the lead byte's payload bits. For E4 B8 AD, length 3 gives the mask 0x0F and c
  // = 4; the next bytes make it 0x138 and then 0x4E2D.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      // Steps over the lead byte only, so decoding resumes at the byte that broke the sequence.
      ++i;
      return U'\uFFFD';
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return c;
}

}  // namespace

std::size_t DisplayWidth(std::string_view utf8) {
  std::size_t width = 0;
  // No increment in the loop header: NextCodePoint moves i on by at least one byte.
  for (std::size_t i = 0; i < utf8.size();) width += IsWide(NextCodePoint(utf8, i)) ? 2 : 1;
  return width;
}

void PrintAlignedTable(std::vector<std::vector<std::string>> rows, std::size_t heading_rows, std::ostream& out) {
  for (auto& row : rows) {
    // Escaping comes before measuring, since it lengthens cells and a raw line break would split a
    // row.
    for (std::string& cell : row) cell = VisibleText(cell);
  }
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    // Rows may differ in length; the longest one sets the number of columns.
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(row[c]));
  }
  auto print_row = [&](const std::vector<std::string>& row) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      out << row[c];
      // The last cell gets no padding, so lines carry no trailing blanks.
      if (c + 1 < row.size()) out << std::string(widths[c] - DisplayWidth(row[c]) + 2, ' ');
    }
    out << '\n';
  };
  for (std::size_t r = 0; r < rows.size(); ++r) {
    print_row(rows[r]);
    if (r + 1 == heading_rows) {
      std::vector<std::string> rule;
      for (const std::size_t w : widths) rule.emplace_back(w, '-');
      print_row(rule);
    }
  }
}

}  // namespace slab::cli
