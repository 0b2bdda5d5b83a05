#pragma once
#include <string>
#include <string_view>

namespace slab::os {

// The system's text for an error as the messages quote it: trailing blanks,
// control characters and full stops removed ("Access is denied.\r\n" reads
// "Access is denied").
std::string CleanSystemReason(std::string_view reason);

// Windows only: the system's text for a Win32 error code (GetLastError), in
// UTF-8, as FormatMessageW gives it ("Access is denied.\r\n").
std::string WindowsErrorText(unsigned long code);

}  // namespace slab::os
