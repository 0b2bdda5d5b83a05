#pragma once
#include <string>

namespace slab::sheet {

// The program's name and version as the sheet's footer names them.
std::string ProgramName();
std::string ProgramVersion();

}  // namespace slab::sheet
