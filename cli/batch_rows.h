#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "slab_calc/slab_input.h"

namespace slabcli {

// One slab of a batch file.
struct BatchRow {
  int line = 0;       // where its record starts
  std::string id;     // its id cell, or its line number when it has none
  std::string model;  // empty: no model
  // The cells it gives; an empty cell gives nothing, so the input keeps its
  // default or its model's text.
  std::array<std::optional<std::string>, slab::kInputCount> inputs;
};

// Reads a batch file: a header row naming its columns (any of the fourteen
// input symbols, "model" and "id", in any order and letter case), then one
// slab per row. Throws CsvError naming the line for a file that is not
// well-formed CSV, has no header row, or names a column twice or one unknown.
std::vector<BatchRow> ReadBatchRows(std::string_view csv_text);

}  // namespace slabcli
