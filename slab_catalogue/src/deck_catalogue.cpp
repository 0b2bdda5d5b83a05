#include "slab_catalogue/deck_catalogue.h"

#include <array>
#include <cstddef>

#include "slab_catalogue/catalogue_lines.h"
#include "slab_catalogue/display_name.h"
#include "slab_calc/slab_error.h"
#include "slab_calc/text_to_number.h"
#include "split_fields.h"

namespace slab::catalogue {
namespace {

// Tag, model and the six numbers; later columns are never read.
constexpr std::size_t kReadColumns = 2 + SectionStore::kNumberCount;
using Columns = std::array<std::string_view, kReadColumns>;

double ColumnNumber(std::string_view column, const slab::calc::DecimalSeparator& separator) {
  try {
    return slab::calc::TextToDouble(column, separator);
  } catch (const slab::calc::SlabError&) {
    // The message quotes the column; it has to be readable text as well.
    if (IsValidUtf8(column)) throw;
    throw slab::calc::SlabError(slab::calc::NotANumberMessage(DisplayName(column)));
  }
}

// A failing column leaves the numbers before it written and the ones after
// it as they were, as if each were stored right after its conversion.
void ReadRecord(const Columns& columns, SectionStore& records, std::size_t r,
                const slab::calc::DecimalSeparator& separator) {
  records.SetNames(r, columns[0], columns[1]);
  std::array<double, SectionStore::kNumberCount> numbers;
  std::size_t c = 0;
  try {
    for (; c < numbers.size(); ++c) numbers[c] = ColumnNumber(columns[2 + c], separator);
  } catch (const slab::calc::SlabError&) {
    records.SetNumbers(r, 0, std::span(numbers).first(c));
    throw;
  }
  records.SetNumbers(r, 0, numbers);
}

void SplitLine(std::string_view line, Columns& columns) {
  const std::size_t count = SplitLeadingFields(line, columns.data(), columns.size());
  for (std::size_t k = count; k < columns.size(); ++k) columns[k] = std::string_view();
}

std::size_t CountLines(std::string_view bytes) {
  CatalogueLines reader(bytes);
  std::size_t count = 0;
  for (std::string_view line; reader.Next(line);) ++count;
  return count;
}

// Report lines are UTF-8 text; the record keeps the bytes.
std::string ReportName(std::string_view name) {
  return IsValidUtf8(name) ? std::string(name) : DisplayName(name);
}

}  // namespace

CatalogueLoad DeckCatalogue::LoadSections(const std::string& file, const slab::calc::DecimalSeparator& separator) {
  std::string bytes;
  try {
    bytes = ReadCatalogueFile(file);
  } catch (const slab::calc::SlabError& e) {
    return {e.message(), {}};
  }
  return LoadSectionText(bytes, separator);
}

// The lines are counted first and then read one at a time, so no list of all
// lines is ever held: a file that fails early costs little more than its own
// bytes. The names the report shows are taken from the records only when the
// load stops: a complete load would clear them at once.
CatalogueLoad DeckCatalogue::LoadSectionText(std::string_view bytes, const slab::calc::DecimalSeparator& separator) {
  const std::size_t count = CountLines(bytes);
  line_count_ = static_cast<int>(count);
  records_.resize(count + 1);
  CatalogueLines reader(bytes);
  std::string_view line;
  Columns columns;
  std::size_t r = 0;
  try {
    for (; r < count && reader.Next(line); ++r) {
      SplitLine(line, columns);
      ReadRecord(columns, records_, r, separator);
    }
  } catch (const slab::calc::SlabError& e) {
    return {e.message(), ReportNames(r + 1)};
  }
  return {};
}

std::vector<std::string> DeckCatalogue::ReportNames(std::size_t count) const {
  std::vector<std::string> names;
  names.reserve(count);
  for (std::size_t r = 0; r < count; ++r) names.push_back(ReportName(records_.model(r)));
  return names;
}

}  // namespace slab::catalogue
