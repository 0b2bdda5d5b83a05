#include "slab_sheet/sheet_date.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace slab::sheet {

namespace {

enum class Zone { Utc, Local };

// Empty where the calendar cannot name the day (a time far beyond any year).
std::optional<std::string> DateOf(std::time_t when, Zone zone) {
  // One thread asks; std::gmtime and std::localtime also build with MinGW,
  // where gmtime_r and localtime_r may not.
  const std::tm* day = zone == Zone::Utc ? std::gmtime(&when) : std::localtime(&when);
  if (!day) return std::nullopt;
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d", day);
  if (length == 0) return std::nullopt;
  return std::string(text, length);
}

}  // namespace

std::string SheetDate(const char* source_date_epoch, std::time_t now) {
  if (source_date_epoch && *source_date_epoch) {
    long long seconds = 0;
    const char* end = source_date_epoch + std::strlen(source_date_epoch);
    const auto parsed = std::from_chars(source_date_epoch, end, seconds);
    if (parsed.ec == std::errc() && parsed.ptr == end && seconds >= 0) {
      // A value no calendar day has is passed over like one that is no number.
      // UTC, so that a build gives the same bytes in every time zone.
      if (auto date = DateOf(static_cast<std::time_t>(seconds), Zone::Utc)) return *date;
    }
  }
  // The day on the user's calendar: in China a sheet made before 08:00 is
  // dated today, not yesterday.
  return DateOf(now, Zone::Local).value_or("");
}

std::string TodaysSheetDate() { return SheetDate(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr)); }

}  // namespace slab::sheet
