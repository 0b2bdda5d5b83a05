#include "deck_catalogue/deck_catalogue.h"

#include <cstddef>

#include "deck_catalogue/catalogue_lines.h"
#include "deck_catalogue/deck_model.h"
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

double ColumnNumber(const std::string& column, const slab::DecimalSeparator& separator) {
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
void ReadRecord(const Fields& fields, TSECTION& record, slab::Report& report,
                const slab::DecimalSeparator& separator) {
  record.Tag = fields[0];
  AppendName(report, fields[1]);
  record.Model = fields[1];
  record.TK = ColumnNumber(fields[2], separator);
  record.Is = ColumnNumber(fields[3], separator);
  record.hs = ColumnNumber(fields[4], separator);
  record.B1 = ColumnNumber(fields[5], separator);
  record.B2 = ColumnNumber(fields[6], separator);
  record.B3 = ColumnNumber(fields[7], separator);
}

}  // namespace

void DeckCatalogue::LoadSections(CatalogueView& view, const slab::DecimalSeparator& separator,
                                 const std::string& file) {
  const std::string bytes = ReadCatalogueFile(file);
  LoadSectionText(bytes, view, separator);
}

void DeckCatalogue::LoadSectionText(std::string_view bytes, CatalogueView& view,
                                    const slab::DecimalSeparator& separator) {
  std::vector<std::string_view> lines;  // into `bytes`, gone with this call
  CatalogueLines reader(bytes);
  for (std::string_view line; reader.Next(line);) lines.push_back(line);
  SectionCount = static_cast<int>(lines.size());
  Sections.resize(lines.size() + 1);

  slab::Report& report = view.ReportArea();
  for (std::size_t r = 0; r < lines.size(); ++r) {
    SplitFields(lines[r], fields);
    ReadRecord(fields, Sections[r], report, separator);
  }
  report.ClearReport();

  view.ClearModelList();
  for (int r = 1; r < SectionCount; ++r) view.AddModel(Sections[static_cast<std::size_t>(r)].Model);
  view.SelectModel(0);
  ApplySection(view, separator);
}

void DeckCatalogue::ApplySection(CatalogueView& view, const slab::DecimalSeparator& separator) const {
  const long r = static_cast<long>(view.SelectedModel()) + 1;
  if (r < 0 || static_cast<std::size_t>(r) >= Sections.size()) return;
  const DeckTexts texts = RecordBoxTexts(Sections[static_cast<std::size_t>(r)], separator);
  for (std::size_t f = 0; f < kDeckFields.size(); ++f) view.SetBoxText(kDeckFields[f].box, texts[f]);
}

}  // namespace deck
