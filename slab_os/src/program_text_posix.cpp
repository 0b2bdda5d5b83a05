/*
 * Hands argv over unchanged and leaves the standard streams alone.
 */
#include "slab_os/program_text.h"

namespace slab::os {

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

void PrepareStandardStreams() {}

}  // namespace slab::os
