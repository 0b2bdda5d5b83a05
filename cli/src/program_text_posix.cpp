/*
 * Hands the arguments on as argv holds them, program name included.
 */
#include "cli/program_text.h"

namespace slabcli {

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

void PrepareStandardStreams() {}

}  // namespace slabcli
