#pragma once
#include <CLI/CLI.hpp>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/output_format.h"
#include "cli/report_command.h"

namespace slab::cli {

// slabcalc span-table --vary=NAME:V1,V2,... [--catalogue=FILE] [--format=...]
// and the report's inputs without L.
struct SpanTableOptions {
  SlabOptions slab;
  std::optional<std::string> catalogue;  // --catalogue; without it ChooseCatalogue's search
  std::string vary;
  OutputFormat format = OutputFormat::Text;
};

void AddSpanTableOptions(CLI::App& command, SpanTableOptions& options);

// Prints the longest span of every listed model at every value. Returns 0,
// or 1 when the catalogue does not load (its message on `err`). Throws
// std::invalid_argument for a --vary that does not read, slab::calc::SlabError
// for a value beyond the double range.
int RunSpanTable(const CLI::App& command, const SpanTableOptions& options, std::ostream& out, std::ostream& err);

}  // namespace slab::cli
