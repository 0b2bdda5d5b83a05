#include "slab_calc/double_chars.h"

#include <cstdio>
#include <cstring>
#include <system_error>

namespace slab::calc {

std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format, int precision) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value, format, precision);
#else
  return DoubleToCharsByPrintf(first, last, value, format, precision);
#endif
}

std::to_chars_result DoubleToCharsByPrintf(char* first, char* last, double value, std::chars_format format,
                                           int precision) {
  const char* pattern = format == std::chars_format::scientific ? "%.*e"
                        : format == std::chars_format::fixed    ? "%.*f"
                                                                : "%.*g";
  char buffer[512];  // the longest fixed double (about 1e308) with a few decimals
  const int length = std::snprintf(buffer, sizeof buffer, pattern, precision, value);
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer || length > last - first) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, buffer, static_cast<std::size_t>(length));
  return {first + length, std::errc{}};
}

}  // namespace slab::calc
