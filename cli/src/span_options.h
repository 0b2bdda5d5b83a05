#pragma once
#include <CLI/CLI.hpp>

#include "cli/report_command.h"

namespace slab::cli {

// The inputs of `slabcalc report` without L, for the commands that choose
// the span themselves.
void AddSlabOptionsWithoutSpan(CLI::App& command, SlabOptions& options);

// True when --<symbol> of this input was given on the command line.
bool InputGiven(const CLI::App& command, slab::calc::Input input);

}  // namespace slab::cli
