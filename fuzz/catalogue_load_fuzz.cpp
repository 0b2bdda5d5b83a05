// Catalogue loading from any bytes, through the file's own path from its
// bytes on (DeckCatalogue::LoadSectionText), onto a catalogue that already
// holds an earlier load.
//
// Input: byte 0 picks the decimal symbol, the last byte the model the user
// picks afterwards, the bytes between are the file.
//
// Properties, with the lines and columns worked out by the reference rules
// of fuzz_support.h:
//  - the load completes, or fails with "'<column>' is not a valid floating
//    point value" for the first column 2-7 that is no number (or "Floating
//    point overflow"); nothing else is thrown;
//  - either way SectionCount is the number of lines and Sections has one
//    record more; the record past the last line is zero when new and
//    otherwise keeps what it held;
//  - a complete load: every record holds its line, no name is handed to the
//    report, and the models listed are those of lines 1 on;
//  - a failed load: records before the failing line hold their lines, the
//    failing one its tag, name and the numbers before the failing column,
//    later ones what they held; the names read, the failing one included,
//    are handed to the report;
//  - a pick afterwards gives the picked record's texts, or none when that
//    record lies past the end of Sections.
#include <cstring>
#include <optional>
#include <string>

#include "slab_catalogue/deck_catalogue.h"
#include "slab_catalogue/fields.h"
#include "slab_catalogue/display_name.h"
#include "slab_catalogue/general_number_text.h"
#include "slab_catalogue/deck_model.h"
#include "fuzz_support.h"
#include "slab_calc/slab_error.h"
#include "slab_calc/text_to_number.h"

namespace {

using slab::catalogue::DeckModel;

// Six models; the fuzzed file meets records that a longer earlier load left.
constexpr std::string_view kEarlierCatalogue =
    "0,E0,1,2,3,4,5,6\n1,E1,1.5,2.5,3.5,4.5,5.5,6.5\n2,E2,7,8,9,10,11,12\n"
    "3,E3,13,14,15,16,17,18\n4,E4,19,20,21,22,23,24\n5,E5,25,26,27,28,29,30\n";

std::string Describe(const DeckModel& s) {
  return fuzz::Quoted(s.Tag) + "," + fuzz::Quoted(s.Model) + "," + std::to_string(s.TK) + "," + std::to_string(s.Is) +
         "," + std::to_string(s.hs) + "," + std::to_string(s.B1) + "," + std::to_string(s.B2) + "," + std::to_string(s.B3);
}

bool Same(const DeckModel& a, const DeckModel& b) {
  auto same = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  return a.Tag == b.Tag && a.Model == b.Model && same(a.TK, b.TK) && same(a.Is, b.Is) && same(a.hs, b.hs) &&
         same(a.B1, b.B1) && same(a.B2, b.B2) && same(a.B3, b.B3);
}

std::string ShownName(const std::string& bytes) {
  return slab::catalogue::IsValidUtf8(bytes) ? bytes : slab::catalogue::DisplayName(bytes);
}

// What the load should make of one line: the record as far as it gets and,
// for a column that is no number, the message.
struct ExpectedLine {
  DeckModel record;
  std::optional<std::string> error;
};

ExpectedLine ReadLine(std::string_view line, const DeckModel& before, const slab::calc::DecimalSeparator& sep) {
  const std::vector<std::string> columns = fuzz::ReferenceColumns(line, slab::catalogue::kFieldCount);
  auto column = [&](std::size_t k) { return k < columns.size() ? columns[k] : std::string(); };
  ExpectedLine e{before, std::nullopt};
  e.record.Tag = column(0);
  e.record.Model = column(1);
  double* numbers[] = {&e.record.TK, &e.record.Is, &e.record.hs, &e.record.B1, &e.record.B2, &e.record.B3};
  for (std::size_t k = 0; k < 6; ++k) {
    const std::string text = column(k + 2);
    try {
      *numbers[k] = slab::calc::TextToDouble(text, sep);
    } catch (const slab::calc::SlabError& error) {
      const bool overflow = error.message() == slab::calc::kOverflow;
      e.error = overflow ? std::string(slab::calc::kOverflow) : slab::calc::NotANumberMessage(ShownName(text));
      return e;
    }
  }
  return e;
}

// The texts of B1, B2, B3, hs, TK and Is, the order a pick writes them in.
slab::catalogue::DeckTexts Applied(const DeckModel& record, const slab::calc::DecimalSeparator& sep) {
  return {slab::catalogue::GeneralNumberText(record.B1, sep), slab::catalogue::GeneralNumberText(record.B2, sep),
          slab::catalogue::GeneralNumberText(record.B3, sep), slab::catalogue::GeneralNumberText(record.hs, sep),
          slab::catalogue::GeneralNumberText(record.TK, sep), slab::catalogue::GeneralNumberText(record.Is, sep)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const slab::calc::DecimalSeparator& sep = fuzz::PickSeparator(data[0]);
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 2);
  const int pick = static_cast<int>(data[size - 1] % 12) - 2;  // -2 to 9: past both ends too

  slab::catalogue::DeckCatalogue catalogue;
  catalogue.LoadSectionText(kEarlierCatalogue, slab::calc::DecimalSeparator("."));
  std::vector<DeckModel> sections_before;
  for (std::size_t r = 0; r < catalogue.RecordCount(); ++r) sections_before.push_back(catalogue.Record(r));

  // The expected outcome, line by line up to the first failure.
  const std::vector<std::string_view> lines = fuzz::ReferenceLines(bytes);
  const std::size_t n = lines.size();
  std::vector<DeckModel> expected(n + 1);
  for (std::size_t r = 0; r <= n; ++r) expected[r] = r < sections_before.size() ? sections_before[r] : DeckModel{};
  std::vector<std::string> names;
  std::optional<std::string> expected_error;
  for (std::size_t r = 0; r < n && !expected_error; ++r) {
    ExpectedLine e = ReadLine(lines[r], expected[r], sep);
    names.push_back(ShownName(e.record.Model));
    expected[r] = e.record;
    expected_error = e.error;
  }

  const slab::catalogue::CatalogueLoad load = catalogue.LoadSectionText(bytes, sep);
  const std::optional<std::string>& error = load.error;
  FUZZ_CHECK(error == expected_error, "error " + fuzz::Quoted(error.value_or("(none)")) + ", expected " +
                                          fuzz::Quoted(expected_error.value_or("(none)")));
  FUZZ_CHECK(catalogue.LineCount() == static_cast<int>(n), "SectionCount " + std::to_string(catalogue.LineCount()));
  FUZZ_CHECK(catalogue.RecordCount() == n + 1, "Sections " + std::to_string(catalogue.RecordCount()));
  for (std::size_t r = 0; r <= n; ++r) {
    FUZZ_CHECK(Same(catalogue.Record(r), expected[r]), "record " + std::to_string(r) + " " +
                                                             Describe(catalogue.Record(r)) + ", expected " +
                                                             Describe(expected[r]));
  }

  if (error) {
    FUZZ_CHECK(load.names_read == names, "names after a failed load");
  } else {
    FUZZ_CHECK(load.names_read.empty(), "names after a complete load");
    std::vector<std::string> models;
    for (std::size_t r = 1; r < n; ++r) models.push_back(expected[r].Model);
    std::vector<std::string> listed;
    for (int e = 0; e < catalogue.ListedCount(); ++e) listed.emplace_back(catalogue.ModelName(std::size_t(e) + 1));
    FUZZ_CHECK(listed == models, "list after a complete load");
  }

  const long record = pick + 1L;
  const bool inside = record >= 0 && static_cast<std::size_t>(record) < catalogue.RecordCount();
  const std::optional<slab::catalogue::DeckTexts> picked = slab::catalogue::ModelBoxTexts(catalogue, pick, sep);
  FUZZ_CHECK(picked.has_value() == inside, "pick of entry " + std::to_string(pick));
  if (picked) {
    FUZZ_CHECK(*picked == Applied(catalogue.Record(static_cast<std::size_t>(record)), sep),
               "texts of entry " + std::to_string(pick));
  }
  return 0;
}
