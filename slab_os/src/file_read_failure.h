#pragma once
#include <string>

#include "slab_os/file_read.h"

namespace slab::os {

// A failed read in the words every program shows, the reason cleaned.
FileReadError ReadFailure(FileFault fault, const std::string& name, std::string reason);

}  // namespace slab::os
