#include "slab_sheet/sheet_date.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace slab::sheet {

std::string SheetDate(const char* source_date_epoch, std::time_t now) {
  std::time_t when = now;
  if (source_date_epoch && *source_date_epoch) {
    long long seconds = 0;
    const char* end = source_date_epoch + std::strlen(source_date_epoch);
    const auto parsed = std::from_chars(source_date_epoch, end, seconds);
    if (parsed.ec == std::errc() && parsed.ptr == end && seconds >= 0) when = static_cast<std::time_t>(seconds);
  }
  // One thread asks; std::gmtime also builds with MinGW, where gmtime_r may not.
  const std::tm* utc = std::gmtime(&when);
  if (!utc) return "";
  char text[16];
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d", utc));
}

std::string TodaysSheetDate() { return SheetDate(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr)); }

}  // namespace slab::sheet
