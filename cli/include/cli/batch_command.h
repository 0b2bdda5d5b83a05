#pragma once
#include <CLI/CLI.hpp>
#include <iosfwd>
#include <optional>
#include <string>

#include "slab_calc/load_factors.h"

namespace slab::cli {

// slabcalc batch FILE.csv [--output=FILE] [--catalogue=FILE] [--decimal-separator=C] [--load-factors=K]
struct BatchOptions {
  std::string file;
  std::string output;  // empty: standard output
  std::optional<std::string> catalogue;  // --catalogue; without it ChooseCatalogue's search
  std::string decimal_separator;  // empty: the regional one
  // For rows without a load_factors cell of their own.
  slab::calc::LoadFactors factors = slab::calc::kDefaultLoadFactors;
  bool factors_given = false;  // --load-factors was named
};

void AddBatchOptions(CLI::App& command, BatchOptions& options);

// Calculates every row and writes one CSV row for each; a row that cannot be
// calculated gets its message instead of results and the batch goes on.
// Returns 0, or 1 when the file cannot be read, is not well-formed CSV, the
// catalogue its models need does not load or the output cannot be written
// (the message on `err`, nothing written). An output that is the batch file
// or the catalogue is refused before anything is read (std::invalid_argument,
// a usage error). The output file is replaced only once the results are all
// written; until then it keeps its old content.
int RunBatch(const BatchOptions& options, std::ostream& out, std::ostream& err);

}  // namespace slab::cli
