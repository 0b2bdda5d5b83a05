/*
 * Returns the program's name and version from two preprocessor macros.
 */
#include "calc_sheet/program_identity.h"

namespace sheet {

std::string ProgramName() { return SLAB_PROGRAM_NAME; }
std::string ProgramVersion() { return SLAB_PROGRAM_VERSION; }

}  // namespace sheet
