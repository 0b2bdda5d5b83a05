#include "slab_sheet/saved_inputs.h"

#include <optional>
#include <vector>

#include "slab_calc/slab_error.h"
#include "slab_csv/csv_reader.h"
#include "slab_design/input_rows.h"
#include "slab_os/file_names.h"
#include "slab_os/file_read.h"
#include "slab_os/file_replace.h"

namespace slab::sheet {
namespace {

[[noreturn]] void NotInputs(const std::string& file, const std::string& why) {
  throw slab::calc::SlabError("The file \"" + file + "\" holds no slab inputs: " + why);
}

}  // namespace

std::string SavedInputsCsv(const SavedInputs& inputs, std::string_view id) {
  return slab::design::InputRowCsv(id, inputs.model, inputs.texts, inputs.factors, inputs.title);
}

namespace {

// Takes the records of a saved-inputs file as they are read: the header,
// then the one row. A second row ends the reading, so a large file that is
// no saved inputs is refused without being read whole.
class OneRowReader {
 public:
  explicit OneRowReader(const std::string& file)
      : file_(file), csv_([this](slab::csv::CsvRecord&& r) { Take(std::move(r)); }) {}

  // False once the file is known to hold more than one row.
  bool Feed(std::string_view piece) {
    Guarded([&] { csv_.Feed(piece); });
    return !too_many_;
  }
  slab::design::BatchRow Finish() {
    if (!too_many_) Guarded([&] { csv_.Finish(); });
    if (!columns_) NotInputs(file_, "it is empty");
    if (too_many_) NotInputs(file_, "it holds more than one row of inputs; it must hold one");
    if (!row_) NotInputs(file_, "it holds 0 rows of inputs; it must hold one");
    return *row_;
  }

 private:
  void Take(slab::csv::CsvRecord&& record) {
    if (too_many_) return;
    if (!columns_) {
      // A header the batch refuses is named as the batch names it.
      try {
        columns_.emplace(record);
      } catch (const slab::csv::CsvError& e) {
        NotInputs(file_, e.message());
      }
    } else if (!row_) {
      row_ = columns_->Row(record);
    } else {
      too_many_ = true;
    }
  }
  // The CSV reader's errors, worded for the file.
  template <typename F>
  void Guarded(F&& read) {
    try {
      read();
    } catch (const slab::csv::CsvError& e) {
      NotInputs(file_, "it is not well-formed CSV (" + e.message() + ")");
    }
  }

  std::string file_;
  std::optional<slab::design::InputRowReader> columns_;
  std::optional<slab::design::BatchRow> row_;
  bool too_many_ = false;
  slab::csv::CsvStreamReader csv_;
};

}  // namespace

slab::design::BatchRow ReadSavedInputs(std::string_view csv_text, const std::string& file) {
  OneRowReader reader(file);
  reader.Feed(csv_text);
  return reader.Finish();
}

// File names are UTF-8 on Windows (the dialogs' names), so the path goes
// through the system's conversions rather than the narrow code page.
void SaveInputs(const std::string& path, const SavedInputs& inputs) {
  const std::string csv = SavedInputsCsv(inputs, slab::os::NameFromPath(slab::os::PathFromName(path).stem()));
  if (auto failure = slab::os::WriteWholeFile(path, csv)) throw slab::calc::SlabError(*failure);
}

slab::design::BatchRow OpenInputs(const std::string& path) {
  OneRowReader reader(path);
  if (const auto error =
          slab::os::ReadRegularFileInPieces(path, [&reader](std::string_view piece) { return reader.Feed(piece); })) {
    throw slab::calc::SlabError(error->text);
  }
  return reader.Finish();
}

}  // namespace slab::sheet
