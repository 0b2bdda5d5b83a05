#pragma once
#include <CLI/CLI.hpp>
#include <iosfwd>
#include <optional>
#include <string>

#include "slab_calc/slab_input.h"

namespace slab::cli {

// report --model=NAME [--catalogue=FILE]
struct ModelOption {
  std::string model;  // empty: no model
  std::optional<std::string> catalogue;  // --catalogue; without it ChooseCatalogue's search
};

void AddModelOptions(CLI::App& report, ModelOption& options);

// Fills the six deck boxes from the first listed model named `model`, as
// picking it in the window does, except those given on the command line.
// Names match as shown (a GB18030 catalogue's names in UTF-8) or as stored.
// Returns 0, 1 when the catalogue does not load (its message on `err`) or 2
// for an unknown name (the listed names on `err`). `applied`, when given,
// gets the model the six boxes then hold, as the catalogue's record shows
// its name whatever bytes the option was typed in; empty when there is none
// or an option typed one of its boxes with another text.
int ApplyModelOption(const CLI::App& report, const ModelOption& options, const std::string& decimal_separator,
                     slab::calc::BoxTexts& texts, std::ostream& err, std::string* applied = nullptr);

}  // namespace slab::cli
