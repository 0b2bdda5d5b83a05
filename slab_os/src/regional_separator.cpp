#include "slab_os/regional_separator.h"

#include <stdexcept>
#include <string>

#include "regional_decimal_symbol.h"

namespace slab::os {

slab::calc::DecimalSeparator RegionalSeparator() {
  const std::string symbol = RegionalDecimalSymbol();
  if (symbol.empty()) return {};
  try {
    return slab::calc::DecimalSeparator(symbol);
  } catch (const std::invalid_argument&) {
    // A locale with an unusable symbol reads and writes as "C" does.
    return {};
  }
}

}  // namespace slab::os
