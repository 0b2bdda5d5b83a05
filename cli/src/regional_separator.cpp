#include "regional_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <stdexcept>

namespace slabcli {

slab::DecimalSeparator RegionalSeparator() {
  // An empty name asks for what the environment says, without touching the
  // process's global locale.
  locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return {};
  slab::DecimalSeparator sep;
  const char* point = nl_langinfo_l(RADIXCHAR, loc);
  try {
    if (point != nullptr && *point != '\0') sep = slab::DecimalSeparator(point);
  } catch (const std::invalid_argument&) {
    // A locale with an unusable symbol reads and writes as "C" does.
  }
  freelocale(loc);
  return sep;
}

slab::DecimalSeparator SeparatorOption(const std::string& option) {
  return option.empty() ? RegionalSeparator() : slab::DecimalSeparator(option);
}

}  // namespace slabcli
