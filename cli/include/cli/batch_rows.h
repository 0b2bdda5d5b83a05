#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "slab_design/batch_row.h"

namespace slabcli {

using slabdesign::BatchRow;

// Reads a batch file: a header row naming its columns (any of the fourteen
// input symbols, "model" and "id", in any order and letter case), then one
// slab per row. Throws CsvError naming the line for a file that is not
// well-formed CSV, has no header row, or names a column twice or one unknown.
std::vector<BatchRow> ReadBatchRows(std::string_view csv_text);

}  // namespace slabcli
