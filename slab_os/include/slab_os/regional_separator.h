#pragma once
#include "slab_calc/decimal_separator.h"

namespace slab::os {

// The user's regional decimal symbol: on Linux that of the locale the
// environment sets for numbers (LC_ALL, then LC_NUMERIC, then LANG), on
// Windows the one of the regional settings; "." when none is set, when it
// is C or POSIX, or when that locale is not installed. One reader for every
// program, so the window and the command line follow the same setting.
slab::calc::DecimalSeparator RegionalSeparator();

}  // namespace slab::os
