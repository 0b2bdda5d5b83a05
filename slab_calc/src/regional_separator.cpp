#include "slab_calc/regional_separator.h"

#include <stdexcept>
#include <string>

#include "regional_decimal_symbol.h"

namespace slab {

DecimalSeparator RegionalSeparator() {
  const std::string symbol = RegionalDecimalSymbol();
  if (symbol.empty()) return {};
  try {
    return DecimalSeparator(symbol);
  } catch (const std::invalid_argument&) {
    // A locale with an unusable symbol reads and writes as "C" does.
    return {};
  }
}

}  // namespace slab
