#include "ui/locale_separator.h"

#include <stdexcept>

namespace slabui {

slab::DecimalSeparator SeparatorOf(const QLocale& locale) {
  try {
    return slab::DecimalSeparator(locale.decimalPoint().toStdString());
  } catch (const std::invalid_argument&) {
    return {};
  }
}

}  // namespace slabui
