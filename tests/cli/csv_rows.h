#pragma once
// A CSV output read as rows of cells named by its header, so tests find
// columns by name whatever columns come before them.
#include <map>
#include <string>
#include <vector>

#include "slab_csv/csv_reader.h"

namespace slab::testing {

inline std::vector<std::map<std::string, std::string>> RowsByColumn(const std::string& csv) {
  const std::vector<slab::csv::CsvRecord> records = slab::csv::ReadCsvTable(csv);
  std::vector<std::map<std::string, std::string>> rows;
  for (std::size_t r = 1; r < records.size(); ++r) {
    std::map<std::string, std::string> row;
    for (std::size_t c = 0; c < records[0].fields.size(); ++c) row[records[0].fields[c]] = records[r].fields[c];
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace slab::testing
