#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "slab_catalogue/catalogue_file.h"
#include "slab_catalogue/section_store.h"
#include "slab_catalogue/deck_record.h"
#include "slab_calc/decimal_separator.h"

namespace slab::catalogue {

// What one load did, for a front end to show. The records themselves stay in
// the catalogue.
struct CatalogueLoad {
  // Why the load stopped (the error box adds the full stop); none when it
  // read every line.
  std::optional<std::string> error;
  // A load that stopped after opening the file had appended the names of the
  // lines it read, the failing one included, to the report area; these are
  // they, as UTF-8 report lines. Empty after a complete load, whose names are
  // cleared with the report, and when the file did not open.
  std::vector<std::string> names_read;

  bool complete() const { return !error; }
};

// The catalogue the application holds from start to exit. A load that stops
// leaves exactly the records it reached: the failing record partly filled,
// the later ones as an earlier load left them.
class DeckCatalogue {
 public:
  // The Load button, and the window's creation and showing. Reads `file`
  // whole (relative to the current directory) and goes on as LoadSectionText.
  // A file that cannot be opened changes nothing.
  CatalogueLoad LoadSections(const std::string& file, const slab::calc::DecimalSeparator& separator);

  // The load from the file's bytes on. Lines are read into the records, one
  // number right after another; a column 2-7 that is no number stops the load
  // there.
  CatalogueLoad LoadSectionText(std::string_view bytes, const slab::calc::DecimalSeparator& separator);

  // The lines the last load that got past opening the file found.
  int LineCount() const { return line_count_; }
  // After such a load LineCount() + 1 records, record r from line r; the
  // last record is not written by the load.
  std::size_t RecordCount() const { return records_.size(); }
  // The models a complete load lists: records 1 to LineCount() - 1 (line 0
  // is never listed).
  int ListedCount() const { return line_count_ > 1 ? line_count_ - 1 : 0; }
  // Record `r`, a copy; requires r < RecordCount().
  DeckModel Record(std::size_t r) const { return records_.record(r); }
  // Record r's model name without a copy, valid until the next load.
  std::string_view ModelName(std::size_t r) const { return records_.model(r); }

 private:
  std::vector<std::string> ReportNames(std::size_t count) const;

  SectionStore records_;
  int line_count_ = 0;
};

}  // namespace slab::catalogue
