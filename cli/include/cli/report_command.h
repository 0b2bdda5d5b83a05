#pragma once
#include <CLI/CLI.hpp>
#include <iosfwd>
#include <string>

#include "slab_calc/load_factors.h"
#include "slab_calc/slab_input.h"

namespace slab::cli {

// Options shared by the commands that take the slab inputs.
struct SlabOptions {
  std::string decimal_separator;  // empty: the regional one
  slab::calc::BoxTexts texts = slab::calc::kDesignTimeTexts;
  slab::calc::LoadFactors factors = slab::calc::kDefaultLoadFactors;
};

// Adds --load-factors=gb50009|gb55001 (any letter case); another value is a
// usage error that names the two.
void AddLoadFactorsOption(CLI::App& command, slab::calc::LoadFactors& factors);

// Adds --decimal-separator, --load-factors and one --<symbol> option per input box. Texts
// pass through exactly as a box would hold them: blanks, signs, empty.
void AddSlabOptions(CLI::App& command, SlabOptions& options);

// Runs the calculation and prints the report line by line; returns the exit
// status. A calculation that stops throws slab::calc::SlabError after the lines
// written before, for the program's edge to say.
int RunReport(const SlabOptions& options, std::ostream& out);

}  // namespace slab::cli
