#pragma once
// The system's reasons a catalogue load quotes, as each system words them.
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "slab_os/system_reason.h"
#endif

namespace slab::testing {

#ifdef _WIN32
inline std::string WindowsReason(unsigned long code) {
  return slab::os::CleanSystemReason(slab::os::WindowsErrorText(code));
}
inline std::string MissingFileReason() { return WindowsReason(ERROR_FILE_NOT_FOUND); }
// A folder does not open as a file.
inline std::string FolderReason() { return WindowsReason(ERROR_ACCESS_DENIED); }
#else
inline std::string MissingFileReason() { return "No such file or directory"; }
inline std::string FolderReason() { return "Is a directory"; }
#endif

}  // namespace slab::testing
