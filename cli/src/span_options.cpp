#include "span_options.h"

#include <string>

namespace slabcli {

void AddSlabOptionsWithoutSpan(CLI::App& command, SlabOptions& options) {
  AddSlabOptions(command, options);
  command.remove_option(command.get_option("--" + std::string(slab::kInputSymbols[slab::Index(slab::Input::L)])));
}

bool InputGiven(const CLI::App& command, slab::Input input) {
  const CLI::Option* option = command.get_option_no_throw("--" + std::string(slab::kInputSymbols[slab::Index(input)]));
  return option != nullptr && option->count() > 0;
}

}  // namespace slabcli
