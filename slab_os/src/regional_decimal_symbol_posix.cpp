#include <langinfo.h>
#include <locale.h>

#include "regional_decimal_symbol.h"

namespace slab::os {

std::string RegionalDecimalSymbol() {
  // An empty name asks for what the environment says, without touching the
  // process's global locale.
  locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return {};
  const char* point = nl_langinfo_l(RADIXCHAR, loc);
  std::string symbol = point != nullptr ? point : "";
  freelocale(loc);
  return symbol;
}

}  // namespace slab::os
