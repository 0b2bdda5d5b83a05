#include "regional_separator.h"

#include <stdexcept>

#include "regional_decimal_symbol.h"

namespace slabcli {

slab::DecimalSeparator RegionalSeparator() {
  const std::string symbol = RegionalDecimalSymbol();
  if (symbol.empty()) return {};
  try {
    return slab::DecimalSeparator(symbol);
  } catch (const std::invalid_argument&) {
    // A locale with an unusable symbol reads and writes as "C" does.
    return {};
  }
}

slab::DecimalSeparator SeparatorOption(const std::string& option) {
  return option.empty() ? RegionalSeparator() : slab::DecimalSeparator(option);
}

}  // namespace slabcli
