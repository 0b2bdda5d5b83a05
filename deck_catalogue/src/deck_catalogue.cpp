#include "deck_catalogue/deck_catalogue.h"

#include <cstddef>

#include "deck_catalogue/catalogue_lines.h"
#include "deck_catalogue/deck_model.h"
#include "deck_catalogue/fields.h"
#include "deck_catalogue/display_name.h"
#include "slab_calc/slab_error.h"
#include "slab_calc/text_to_number.h"

namespace deck {
namespace {

// Report lines are UTF-8 text; the record keeps the bytes.
void AppendName(slab::Report& report, std::string_view name) {
  if (IsValidUtf8(name)) {
    report.AddReportLine(name);
  } else {
    report.AddReportLine(DisplayName(name));
  }
}

double ColumnNumber(std::string_view column, const slab::DecimalSeparator& separator) {
  try {
    return slab::TextToDouble(column, separator);
  } catch (const slab::SlabError&) {
    // The message quotes the column; it has to be readable text as well.
    if (IsValidUtf8(column)) throw;
    throw slab::SlabError(slab::NotANumberMessage(DisplayName(column)));
  }
}

// Each number is stored right after its conversion, so a failing column
// leaves the ones before it written and the ones after it as they were.
void ReadRecord(const Fields& fields, SectionStore& records, std::size_t r, slab::Report& report,
                const slab::DecimalSeparator& separator) {
  AppendName(report, fields[1]);
  records.SetNames(r, fields[0], fields[1]);
  for (std::size_t c = 0; c < SectionStore::kNumberCount; ++c) {
    records.SetNumber(r, c, ColumnNumber(fields[2 + c], separator));
  }
}

std::size_t CountLines(std::string_view bytes) {
  CatalogueLines reader(bytes);
  std::size_t count = 0;
  for (std::string_view line; reader.Next(line);) ++count;
  return count;
}

}  // namespace

// The lines are counted first and then read one at a time, so no list of all
// lines is ever held: a file that fails early costs little more than its own
// bytes.
void DeckCatalogue::ReadRecords(std::string_view bytes, slab::Report& report,
                                const slab::DecimalSeparator& separator) {
  const std::size_t count = CountLines(bytes);
  line_count_ = static_cast<int>(count);
  records_.resize(count + 1);
  CatalogueLines reader(bytes);
  std::string_view line;
  Fields fields;
  for (std::size_t r = 0; r < count && reader.Next(line); ++r) {
    SplitFields(line, fields);
    ReadRecord(fields, records_, r, report, separator);
  }
  report.ClearReport();
}

void DeckCatalogue::ListModels(CatalogueView& view) const {
  view.ClearModelList();
  for (int r = 1; r < line_count_; ++r) view.AddModel(records_.model(static_cast<std::size_t>(r)));
  view.SelectModel(0);
}

void DeckCatalogue::LoadSections(CatalogueView& view, const slab::DecimalSeparator& separator,
                                 const std::string& file) {
  {
    const std::string bytes = ReadCatalogueFile(file);
    ReadRecords(bytes, view.ReportArea(), separator);
  }  // the file's text is released before the list is built
  ListModels(view);
  ApplySection(view, separator);
}

void DeckCatalogue::LoadSectionText(std::string_view bytes, CatalogueView& view,
                                    const slab::DecimalSeparator& separator) {
  ReadRecords(bytes, view.ReportArea(), separator);
  ListModels(view);
  ApplySection(view, separator);
}

void DeckCatalogue::ApplySection(CatalogueView& view, const slab::DecimalSeparator& separator) const {
  const long r = static_cast<long>(view.SelectedModel()) + 1;
  if (r < 0 || static_cast<std::size_t>(r) >= records_.size()) return;
  const DeckTexts texts = RecordBoxTexts(records_.record(static_cast<std::size_t>(r)), separator);
  for (std::size_t f = 0; f < kDeckFields.size(); ++f) view.SetBoxText(kDeckFields[f].box, texts[f]);
}

}  // namespace deck
