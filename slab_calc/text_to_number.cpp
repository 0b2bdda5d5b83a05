#include "slab_calc/text_to_number.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "slab_calc/extended.h"
#include "slab_calc/slab_error.h"

namespace slab {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The fixed "C" numeric rules, so that a user locale set by the window's
// toolkit can never change what strtold accepts.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// Checks the grammar and copies the number without blanks, with "." as its
// separator. Returns false when the text is no number.
bool Normalise(std::string_view text, std::string_view sep, std::string& out) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) out += text[i++];
  int digits = 0;
  bool separator_seen = false;
  while (i < n) {
    if (IsDigit(text[i])) {
      out += text[i++];
      ++digits;
    } else if (!separator_seen && text.substr(i, sep.size()) == sep) {
      out += '.';
      i += sep.size();
      separator_seen = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    out += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) out += text[i++];
    int exponent_digits = 0;
    while (i < n && IsDigit(text[i])) {
      out += text[i++];
      ++exponent_digits;
    }
    if (exponent_digits == 0) return false;
  }
  while (i < n && text[i] == ' ') ++i;
  return i == n;
}

}  // namespace

long double TextToExtended(std::string_view text, const DecimalSeparator& separator) {
  std::string number;
  number.reserve(text.size() + 1);
  if (!Normalise(text, separator.text(), number)) throw SlabError(NotANumberMessage(text));
  // The grammar admits only what strtold reads as a decimal number, so the
  // whole string is consumed; it rounds correctly to extended, and a value
  // past the extended range comes back as an infinity.
  return strtold_l(number.c_str(), nullptr, CLocale());
}

double TextToDouble(std::string_view text, const DecimalSeparator& separator) {
  return Store(TextToExtended(text, separator));
}

}  // namespace slab
