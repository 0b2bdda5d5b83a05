#include "file_read_failure.h"

#include "slab_os/file_names.h"
#include "slab_os/system_reason.h"

namespace slab::os {

// The full path, since a relative name says little in a window's error box.
FileReadError ReadFailure(FileFault fault, const std::string& name, std::string reason) {
  reason = CleanSystemReason(reason);
  std::string text = "Cannot open file \"" + AbsoluteName(name) + "\". " + reason;
  return {fault, std::move(reason), std::move(text)};
}

}  // namespace slab::os
