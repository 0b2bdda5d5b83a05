#pragma once
// Windows only: both the reader and the writer of catalogue files hold a
// Win32 file handle that must close whichever way the function leaves.
#include <windows.h>

namespace slab::os {

// Closes the handle on every way out.
struct FileHandle {
  HANDLE handle;
  ~FileHandle() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};

}  // namespace slab::os
