#include "c_number_text.h"

#include <clocale>
#include <cstdlib>
#include <string_view>

namespace slab::calc {

// MinGW-w64's strtold (its own correctly rounding conversion, not the
// system's, whose long double is a double) has no variant taking a locale:
// it reads the decimal symbol of the locale the program has set. So the
// "." is handed over as that symbol.
long double CNumberTextToExtended(const std::string& text) {
  const std::lconv* conventions = std::localeconv();
  const std::string_view point =
      conventions != nullptr && conventions->decimal_point != nullptr && *conventions->decimal_point != '\0'
          ? conventions->decimal_point
          : ".";
  if (point == ".") return std::strtold(text.c_str(), nullptr);
  std::string local;
  local.reserve(text.size() + point.size());
  for (const char c : text) {
    if (c == '.') {
      local += point;
    } else {
      local += c;
    }
  }
  return std::strtold(local.c_str(), nullptr);
}

}  // namespace slab::calc
