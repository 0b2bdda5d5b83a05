#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "slab_calc/slab_input.h"
#include "slab_csv/csv_reader.h"
#include "slab_design/batch_row.h"
#include "slab_design/title_block.h"

namespace slab::design {

// What one header cell names: an input, a field of the title block, or one
// of the other columns.
struct InputColumn {
  enum class Kind { Input, Model, Id, LoadFactors, Title } kind = Kind::Input;
  std::size_t index = 0;  // of the input or the title field
};

// Reads the records of a file of slab inputs one at a time, for files read
// piece by piece: the first record names the columns, each later one is a
// slab.
class InputRowReader {
 public:
  // Throws slab::csv::CsvError naming the line for a column named twice or
  // one unknown.
  explicit InputRowReader(const slab::csv::CsvRecord& header);
  BatchRow Row(const slab::csv::CsvRecord& record) const;

 private:
  std::vector<InputColumn> columns_;
};

// What a file without a header row is told.
slab::csv::CsvError NoHeaderError();

// Reads a file of slab inputs, as `slabcalc batch` reads a schedule and the
// window opens saved inputs: a header row naming its columns (any of the
// fourteen input symbols, "model", "id", "load_factors" and the title
// block's keys, in any order and letter case, none twice), then one slab per
// row. A cell gives its text as the reader hands it over; an input without a
// column, or whose cell is left blank (empty and unquoted), gives nothing.
// Throws slab::csv::CsvError naming the line for a file that is not
// well-formed CSV, has no header row, or names a column twice or one
// unknown.
std::vector<BatchRow> ReadInputRows(std::string_view csv_text);
// The same from records already read, for a caller that words CSV faults its
// own way.
std::vector<BatchRow> ReadInputRows(const std::vector<slab::csv::CsvRecord>& records);

// The file of one slab that ReadInputRows reads back as it was: the header
// "id,model,B1,...,Is" and one row. Every box text is given, an empty one as
// "" (an empty box, not a blank cell that keeps a default); an empty model
// is a blank cell. A load_factors column follows only for factors other
// than the designed ones, and a title block's column only for a field that
// is filled.
std::string InputRowCsv(std::string_view id, std::string_view model, const slab::calc::BoxTexts& texts,
                        slab::calc::LoadFactors factors = slab::calc::kDefaultLoadFactors,
                        const TitleBlock& title = {});

}  // namespace slab::design
