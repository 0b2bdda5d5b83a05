#pragma once
#include <ctime>
#include <string>

namespace slab::sheet {

// The date a sheet carries, "2026-12-14": that of SOURCE_DATE_EPOCH (in
// UTC) when the variable holds a whole number of seconds that falls on a
// calendar day, so that two runs give the same bytes; else that of `now` in
// the local time zone. The caller reads the environment.
std::string SheetDate(const char* source_date_epoch, std::time_t now);

// SheetDate of this process's SOURCE_DATE_EPOCH and the clock: what every
// front end writes on a sheet.
std::string TodaysSheetDate();

}  // namespace slab::sheet
