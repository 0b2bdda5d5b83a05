#pragma once
#include <CLI/CLI.hpp>
#include <iosfwd>
#include <optional>
#include <string>

namespace slab::cli {

struct ModelsOptions {
  std::optional<std::string> catalogue;  // --catalogue; without it ChooseCatalogue's search
  std::string decimal_separator;  // empty: the regional one
  bool json = false;
};

void AddModelsOptions(CLI::App& command, ModelsOptions& options);

// Loads the catalogue as the window does at start-up and prints the listed
// models, each with the six box texts picking it writes; with --json, the
// state the load left instead. Returns 1, the error box's text last on
// `err`, when the load stops.
int RunModels(const ModelsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace slab::cli
