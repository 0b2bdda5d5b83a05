#pragma once
#include <optional>
#include <string>

namespace slab::os {

// Why a file was not read.
enum class FileFault {
  CannotOpen,       // missing, no access...
  NotARegularFile,  // a directory, FIFO, terminal, device or socket: never read
  CannotRead,       // opened, but reading failed
};

struct FileReadError {
  FileFault fault;
  // The system's text without trailing blanks, control characters and full
  // stops ("Is a directory"), or "Not a regular file".
  std::string reason;
  // What every program says, whatever the fault:
  // "Cannot open file "<full path>". <reason>".
  std::string text;
};

// Reads the whole of the regular file `name` (relative names from the current
// directory) into `bytes`. A FIFO or a device is refused without waiting on
// it or reading it, since it may never end.
std::optional<FileReadError> ReadRegularFile(const std::string& name, std::string& bytes);

}  // namespace slab::os
