#pragma once
#include "slab_calc/decimal_separator.h"

namespace slabcli {

// The decimal symbol of the locale the environment sets for numbers
// (LC_ALL, then LC_NUMERIC, then LANG); "." when none is set, when it is
// C or POSIX, or when that locale is not installed.
slab::DecimalSeparator RegionalSeparator();

}  // namespace slabcli
