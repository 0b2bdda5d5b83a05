#pragma once
#include <QLocale>

#include "slab_calc/decimal_separator.h"

namespace slabui {

// The decimal symbol of a locale as the calculation takes it; "." when the
// locale's symbol cannot serve (not one character, or one that is part of
// the number grammar).
slab::DecimalSeparator SeparatorOf(const QLocale& locale);

}  // namespace slabui
