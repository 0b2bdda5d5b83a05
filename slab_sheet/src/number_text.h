#pragma once
#include <string>

#include "slab_calc/decimal_separator.h"
#include "slab_calc/double_chars.h"

namespace slab::sheet {

// A derived dimension (h = hc + hs, B) as an engineer writes it: no trailing
// zeros, ten significant digits at most, so 80.1 + 75.2 prints 155.3, with
// the user's decimal symbol.
inline std::string NumberText(double v, const slab::calc::DecimalSeparator& sep) {
  char buffer[32];
  const auto end = slab::calc::DoubleToChars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 10).ptr;
  std::string text;
  for (const char* c = buffer; c != end; ++c) {
    if (*c == '.') {
      text += sep.text();
    } else {
      text += *c;
    }
  }
  return text;
}

}  // namespace slab::sheet
