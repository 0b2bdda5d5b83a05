#include "slab_calc/decimal_separator.h"

#include <stdexcept>

namespace slab::calc {
namespace {

// Length of the UTF-8 sequence that starts with `lead`, 0 when it cannot start one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsOneCharacter(std::string_view s) {
  if (s.empty() || SequenceLength(static_cast<unsigned char>(s[0])) != s.size()) return false;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
  }
  return true;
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
