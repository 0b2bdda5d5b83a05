#include "slab_catalogue/fields.h"

#include <cstring>

#include "split_fields.h"

namespace slab::catalogue {
namespace {

bool IsLow(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsLow(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsLow(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::size_t SplitLeadingFields(std::string_view line, std::string_view* columns, std::size_t limit) {
  // Positions count bytes from 1, position 0 standing for the start of the
  // line; a column runs from after one delimiter position to before the next.
  // A leading comma is recorded as 0, not 1: that is why a comma in byte 2
  // still delimits and why the second column keeps the leading comma.
  std::size_t count = 0;
  std::size_t previous = 0;
  auto emit = [&](std::size_t next) {
    const std::string_view text =
        next > previous + 1 ? line.substr(previous, next - previous - 1) : std::string_view();
    columns[count++] = Trim(text);
    previous = next;
  };
  std::size_t last = 0;
  if (limit == 0) return 0;
  if (!line.empty() && line[0] == ',') emit(last = 0);
  const char* const data = line.data();
  for (std::size_t from = 1; from < line.size() && count < limit;) {
    const void* hit = std::memchr(data + from, ',', line.size() - from);
    if (hit == nullptr) break;
    const std::size_t i = static_cast<std::size_t>(static_cast<const char*>(hit) - data) + 1;
    // A comma right after the recorded delimiter is text of the next column.
    if (last != i - 1) emit(last = i);
    from = i;
  }
  if (count < limit) emit(line.size() + 1);
  return count;
}

void SplitFields(std::string_view line, Fields& fields) {
  const std::size_t count = SplitLeadingFields(line, fields.data(), kFieldCount);
  for (std::size_t k = count; k < kFieldCount; ++k) fields[k] = std::string_view();
}

}  // namespace slab::catalogue
