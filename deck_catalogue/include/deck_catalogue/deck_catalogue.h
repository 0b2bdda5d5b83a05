#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "deck_catalogue/catalogue_file.h"
#include "deck_catalogue/catalogue_view.h"
#include "deck_catalogue/section_store.h"
#include "deck_catalogue/deck_record.h"
#include "slab_calc/decimal_separator.h"

namespace deck {

// The catalogue the application holds from start to exit. Errors are
// SlabError carrying the user's message (the error box adds the full stop);
// nothing is caught here, so a failed load leaves exactly the state reached
// when it stopped.
class DeckCatalogue {
 public:
  // The Load button, and the window's creation and showing. Reads `file`
  // whole (relative to the current directory) and goes on as LoadSectionText.
  // A file that cannot be opened changes nothing.
  void LoadSections(CatalogueView& view, const slab::DecimalSeparator& separator,
                    const std::string& file = kCatalogueFileName);

  // The load from the file's bytes on. Lines are read into the records and their
  // names appended to the report; a column 2-7 that is no number stops here,
  // leaving the failing record partly filled and the names read so far (its
  // own included) in the report, with the list and the boxes untouched. A
  // complete load clears the report, lists records 1 onwards (line 0 is
  // never listed), selects the first entry and applies the selection.
  void LoadSectionText(std::string_view bytes, CatalogueView& view, const slab::DecimalSeparator& separator);

  // The model list's change event: writes record (selected entry + 1) into
  // Edit1, Edit2, Edit3, Edit4, Edit6 and Edit14, in this order. With no
  // entry selected that is record 0. A record past the last one,
  // possible after a failed load shrank it, is ignored.
  void ApplySection(CatalogueView& view, const slab::DecimalSeparator& separator) const;

  // The lines the last load that got past opening the file found.
  int LineCount() const { return line_count_; }
  // After such a load LineCount() + 1 records, record r from line r; the
  // last record is not written by the load.
  std::size_t RecordCount() const { return records_.size(); }
  // The models a complete load lists: records 1 to LineCount() - 1.
  int ListedCount() const { return line_count_ > 1 ? line_count_ - 1 : 0; }
  // Record `r`, a copy; requires r < RecordCount().
  DeckModel Record(std::size_t r) const { return records_.record(r); }
  // Record r's model name without a copy, valid until the next load.
  std::string_view ModelName(std::size_t r) const { return records_.model(r); }

 private:
  // Steps up to the clearing of the report.
  void ReadRecords(std::string_view bytes, slab::Report& report, const slab::DecimalSeparator& separator);
  void ListModels(CatalogueView& view) const;

  SectionStore records_;
  int line_count_ = 0;
};

}  // namespace deck
