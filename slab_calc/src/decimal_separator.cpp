#include "slab_calc/decimal_separator.h"

#include <optional>
#include <stdexcept>

#include "slab_calc/utf8.h"

namespace slab::calc {
namespace {

// Exactly one well-formed character: an overlong form or an encoded
// surrogate is no character, and a text holding one could not be shown.
bool IsOneCharacter(std::string_view s) {
  if (s.empty()) return false;
  const std::optional<Utf8Character> c = ReadUtf8(s, 0);
  return c && c->length == s.size();
}

}  // namespace

DecimalSeparator::DecimalSeparator(std::string_view utf8) : text_(utf8) {
  if (!IsOneCharacter(utf8)) {
    throw std::invalid_argument("the decimal separator must be one character");
  }
  const unsigned char c = static_cast<unsigned char>(utf8[0]);
  if (utf8.size() == 1 &&
      ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c <= ' ' || c == 0x7F)) {
    throw std::invalid_argument("the decimal separator cannot be a digit, sign, exponent letter or blank");
  }
}

}  // namespace slab::calc
