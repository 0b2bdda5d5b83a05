/*
 * Registers the slab's inputs without the span L, and tells whether an input was given on the
 * command line.
 */
#include "span_options.h"

#include <string>

namespace slab::cli {

void AddSlabOptionsWithoutSpan(CLI::App& command, SlabOptions& options) {
  AddSlabOptions(command, options);
  // get_option throws for an unknown name, so L must already be registered here.
  command.remove_option(
      command.get_option("--" + std::string(slab::calc::kInputSymbols[slab::calc::Index(slab::calc::Input::L)])));
}

bool InputGiven(const CLI::App& command, slab::calc::Input input) {
  // An input that the command never registered counts as not given.
  const CLI::Option* option =
      command.get_option_no_throw("--" + std::string(slab::calc::kInputSymbols[slab::calc::Index(input)]));
  return option != nullptr && option->count() > 0;
}

}  // namespace slab::cli
