#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace slab::calc {

// One character read from UTF-8: its code point and the bytes it took.
struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;
};

// The character that starts at `at`, or nothing when the bytes there are not
// well-formed UTF-8: an overlong form, an encoded surrogate, a code point
// past U+10FFFF, a lone continuation byte or a sequence cut short.
std::optional<Utf8Character> ReadUtf8(std::string_view bytes, std::size_t at);

// A code point's UTF-8 bytes appended to `out`.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace slab::calc
