/*
 * Reads the user's decimal symbol from Windows and converts it to UTF-8 for the calculation.
 */
#include "win32/decimal_symbol.h"

#include <windows.h>

#include <stdexcept>

#include "win32/utf16.h"

namespace win32ui {

slab::DecimalSeparator UserDecimalSymbol() {
  wchar_t symbol[LOCALE_NAME_MAX_LENGTH] = {};
  const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, LOCALE_NAME_MAX_LENGTH);
  // The count includes the final NUL: 0 is a failure, 1 an empty symbol, 2 a single character such
  // as a comma.
  if (n <= 1) return {};
  try {
    return slab::DecimalSeparator(Utf16ToUtf8(std::wstring_view(symbol, static_cast<std::size_t>(n - 1))));
  } catch (const std::invalid_argument&) {
    return {};
  }
}

}  // namespace win32ui
