// The field splitter: any bytes as one catalogue line.
//
// Properties:
//  - all 40 entries are rewritten, whatever the buffer held before: entries
//    past the line's columns are empty, and a line of more than 40 columns
//    keeps its first 40;
//  - every entry is trimmed (no byte of value 32 or less at either end) and
//    is a piece of the line;
//  - the entries are exactly those of the position-list rules, followed here
//    step by step (fuzz_support.h); nothing is read or written outside the
//    line or the buffer (AddressSanitizer watches).
#include <array>
#include <string>

#include "slab_catalogue/fields.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  // One buffer for the whole run, as the catalogue keeps it; stale text in
  // every entry shows an entry left unwritten.
  static std::array<std::string, slab::catalogue::kFieldCount> stale;
  static slab::catalogue::Fields fields;
  for (std::size_t k = 0; k < slab::catalogue::kFieldCount; ++k) fields[k] = stale[k] = " stale " + std::to_string(k);

  slab::catalogue::SplitFields(line, fields);

  const std::vector<std::string> expected = fuzz::ReferenceColumns(line, slab::catalogue::kFieldCount);
  for (std::size_t k = 0; k < slab::catalogue::kFieldCount; ++k) {
    const std::string_view field = fields[k];
    auto where = [&] { return "entry " + std::to_string(k) + " = " + fuzz::Quoted(field) + " of " + fuzz::Quoted(line.substr(0, 200)); };
    if (!field.empty()) {
      FUZZ_CHECK(static_cast<unsigned char>(field.front()) > 32 && static_cast<unsigned char>(field.back()) > 32, where());
      FUZZ_CHECK(line.find(field) != std::string_view::npos, where());
    }
    FUZZ_CHECK(field == (k < expected.size() ? expected[k] : std::string()),
               where() + ", expected " + (k < expected.size() ? fuzz::Quoted(expected[k]) : std::string("empty")));
  }
  return 0;
}
