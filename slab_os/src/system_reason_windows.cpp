/*
 * Turns a Windows error code into the system's own message in UTF-8, or into "System error 5" for
 * code 5 when there is no text.
 */
#include <windows.h>

#include "slab_os/system_reason.h"
#include "slab_os/utf16.h"

namespace slab::os {

std::string WindowsErrorText(unsigned long code) {
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0 || text == nullptr) return "System error " + std::to_string(code);
  std::string utf8 = Utf8FromWide(std::wstring_view(text, length));
  // FormatMessageW allocated this buffer, so it is freed here, once utf8 holds its own copy.
  LocalFree(text);
  return utf8;
}

}  // namespace slab::os
