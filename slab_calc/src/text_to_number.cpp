#include "slab_calc/text_to_number.h"

#include <array>
#include <cstdint>
#include <string>

#include "c_number_text.h"
#include "extended.h"
#include "slab_calc/slab_error.h"
#include "slab_calc/soft_decimal.h"

namespace slab::calc {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What the grammar found in a text: the significant digits (while they fit
// 19 digits) as an integer, and the power of ten that scales them.
struct ScannedNumber {
  bool negative = false;
  std::uint64_t mantissa = 0;
  int mantissa_digits = 0;
  bool digits_dropped = false;  // more than 19 significant digits
  long long scale = 0;          // value = mantissa * 10^scale
};

// Returns false when the text is no number.
bool Scan(std::string_view text, std::string_view sep, ScannedNumber& n) {
  std::size_t i = 0;
  const std::size_t size = text.size();
  while (i < size && text[i] == ' ') ++i;
  if (i < size && (text[i] == '+' || text[i] == '-')) n.negative = text[i++] == '-';
  int digits = 0;
  bool after_separator = false;
  while (i < size) {
    if (IsDigit(text[i])) {
      ++digits;
      const unsigned d = static_cast<unsigned>(text[i++] - '0');
      if (n.mantissa_digits == 0 && d == 0) {
        // A leading zero adds no significant digit.
      } else if (n.mantissa_digits < 19) {
        n.mantissa = n.mantissa * 10 + d;
        ++n.mantissa_digits;
      } else {
        n.digits_dropped = true;
        if (!after_separator) ++n.scale;
        continue;
      }
      if (after_separator) --n.scale;
    } else if (!after_separator && text.substr(i, sep.size()) == sep) {
      i += sep.size();
      after_separator = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < size && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative_exponent = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
    long long exponent = 0;
    int exponent_digits = 0;
    while (i < size && IsDigit(text[i])) {
      if (exponent < 1000000000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
      ++exponent_digits;
    }
    if (exponent_digits == 0) return false;
    n.scale += negative_exponent ? -exponent : exponent;
  }
  while (i < size && text[i] == ' ') ++i;
  return i == size;
}

// The text without blanks and with "." as separator, for strtold.
std::string CLocaleText(std::string_view text, std::string_view sep) {
  std::string out;
  out.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, sep.size()) == sep) {
      out += '.';
      i += sep.size();
    } else {
      if (text[i] != ' ') out += text[i];
      ++i;
    }
  }
  return out;
}

constexpr auto kExactPowersOfTen = [] {
  std::array<Ext, 28> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

}  // namespace

Extended TextToExtended(std::string_view text, const DecimalSeparator& separator) {
  ScannedNumber n;
  if (!Scan(text, separator.text(), n)) throw SlabError(NotANumberMessage(text));
  // Up to 19 digits and 10^27 both are exact extended values, so one
  // multiplication or division rounds the decimal value correctly, as
  // strtold would; every other text goes to strtold.
  if (!n.digits_dropped && n.scale >= -27 && n.scale <= 27) {
    Ext v = static_cast<Ext>(n.mantissa);
    v = n.scale >= 0 ? v * kExactPowersOfTen[n.scale] : v / kExactPowersOfTen[-n.scale];
    return n.negative ? -v : v;
  }
  // A value past the extended range comes back as an infinity.
#if SLAB_SOFTWARE_EXTENDED
  return SoftExtendedFromText(CLocaleText(text, separator.text()));
#else
  return CNumberTextToExtended(CLocaleText(text, separator.text()));
#endif
}

double TextToDouble(std::string_view text, const DecimalSeparator& separator) {
  return Store(TextToExtended(text, separator));
}

}  // namespace slab::calc
