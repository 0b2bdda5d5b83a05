/*
 * Reads the user's own decimal symbol from Windows as UTF-8; a failed call gives an empty string.
 */
#include <windows.h>

#include "regional_decimal_symbol.h"
#include "slab_os/utf16.h"

namespace slab::os {

std::string RegionalDecimalSymbol() {
  wchar_t symbol[LOCALE_NAME_MAX_LENGTH] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, LOCALE_NAME_MAX_LENGTH) <= 0) return {};
  return Utf8FromWide(symbol);
}

}  // namespace slab::os
