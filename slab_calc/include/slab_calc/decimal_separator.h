#pragma once
#include <string>
#include <string_view>

namespace slab::calc {

// The regional decimal symbol: one character, held as its UTF-8 bytes, so a
// locale whose symbol is not ASCII still reads and writes as the user types.
// It is passed to the conversion and the formatter as a value; neither reads
// the locale itself.
class DecimalSeparator {
 public:
  // "." when the system gives no symbol.
  DecimalSeparator() : text_(".") {}
  // Throws std::invalid_argument unless `utf8` is exactly one character that
  // cannot be mistaken for another part of a number (a digit, sign, exponent
  // letter or blank would make texts ambiguous). The comma is a common
  // regional symbol and is accepted; the catalogue then holds whole numbers.
  explicit DecimalSeparator(std::string_view utf8);

  std::string_view text() const { return text_; }
  bool operator==(const DecimalSeparator&) const = default;

 private:
  std::string text_;
};

}  // namespace slab::calc
