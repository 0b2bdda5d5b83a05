/*
 * Returns two macros as strings; both must be defined at compile time.
 */
#include "slab_sheet/program_identity.h"

namespace slab::sheet {

std::string ProgramName() { return SLAB_PROGRAM_NAME; }
std::string ProgramVersion() { return SLAB_PROGRAM_VERSION; }

}  // namespace slab::sheet
