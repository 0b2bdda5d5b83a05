/*
 * Prepares arbitrary text for display. ShownText replaces what a page cannot show and shortens
 * what is too long, while NeedsIsolation and Isolated keep text with its own direction from
 * reordering its surroundings. Text is read one UTF-8 character at a time, and malformed bytes are
 * tolerated, not refused.
 */
#include "slab_sheet/shown_text.h"

#include <algorithm>
#include <optional>

#include "slab_calc/utf8.h"

namespace slab::sheet {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The mask catches the last two code points of every plane, such as 0xFFFE and 0x1FFFF.
bool IsNoncharacter(char32_t c) { return (c & 0xFFFEu) == 0xFFFEu || (c >= 0xFDD0 && c <= 0xFDEF); }

// Controls a page cannot show and XML does not allow (or, DEL and C1,
// discourages); tab and line feed lay out.
bool IsControl(char32_t c) { return (c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c <= 0x9F); }

bool IsDirectionalFormatting(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsRightToLeftLetter(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
         (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

}  // namespace

std::string ShownText(std::string_view text, std::size_t limit) {
  std::string shown;
  shown.reserve(std::min(text.size(), limit == kWholeText ? text.size() : 4 * limit + 32));
  std::size_t characters = 0;
  // Counting goes on past the limit so that the closing note can give the full length: abcde with
  // a limit of 3 becomes abc and a note of 5 characters. A malformed byte counts as one character.
  for (std::size_t at = 0; at < text.size(); ++characters) {
    const std::optional<slab::calc::Utf8Character> c = slab::calc::ReadUtf8(text, at);
    const std::size_t length = c ? c->length : 1;
    if (characters < limit) {
      if (!c || IsNoncharacter(c->code) || IsControl(c->code)) {
        slab::calc::AppendUtf8(shown, kReplacement);
      } else {
        shown.append(text, at, length);
      }
    }
    at += length;
  }
  if (characters > limit) shown += "…（共 " + std::to_string(characters) + " 字）";
  return shown;
}

bool NeedsIsolation(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<slab::calc::Utf8Character> c = slab::calc::ReadUtf8(text, at);
    // There is no length to step over here, and the direction of malformed text cannot be judged,
    // so it is isolated.
    if (!c) return true;
    if (IsDirectionalFormatting(c->code) || IsRightToLeftLetter(c->code)) return true;
    at += c->length;
  }
  return false;
}

std::string Isolated(std::string_view text) {
  if (!NeedsIsolation(text)) return std::string(text);
  return "\u2068" + std::string(text) + "\u2069";
}

}  // namespace slab::sheet
