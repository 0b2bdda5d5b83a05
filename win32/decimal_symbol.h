#pragma once
#include "slab_calc/decimal_separator.h"

namespace win32ui {

// The user's regional decimal symbol (LOCALE_SDECIMAL) as the calculation
// takes it; "." when the system gives none or one that cannot serve.
slab::DecimalSeparator UserDecimalSymbol();

}  // namespace win32ui
