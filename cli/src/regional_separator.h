#pragma once
#include <string>

#include "slab_calc/decimal_separator.h"

namespace slabcli {

// The decimal symbol of the locale the environment sets for numbers
// (LC_ALL, then LC_NUMERIC, then LANG); "." when none is set, when it is
// C or POSIX, or when that locale is not installed.
slab::DecimalSeparator RegionalSeparator();

// The separator a --decimal-separator option asks for: the regional one when
// the option is empty. Throws std::invalid_argument for an unusable symbol.
slab::DecimalSeparator SeparatorOption(const std::string& option);

}  // namespace slabcli
