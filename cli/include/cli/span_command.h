#pragma once
#include <CLI/CLI.hpp>
#include <iosfwd>

#include "cli/model_option.h"
#include "cli/output_format.h"
#include "cli/report_command.h"

namespace slab::cli {

// slabcalc span: the report's inputs without L, --model, --format.
struct SpanOptions {
  SlabOptions slab;
  ModelOption model;
  OutputFormat format = OutputFormat::Text;
};

void AddSpanOptions(CLI::App& command, SpanOptions& options);

// Prints the longest span and what governs beyond it. Returns 0, also when
// no span passes; 1 when the catalogue does not load or the calculation
// stops already at the shortest span (its message last on `err`); 2 for an
// unknown model.
int RunSpan(const CLI::App& command, SpanOptions& options, std::ostream& out, std::ostream& err);

}  // namespace slab::cli
