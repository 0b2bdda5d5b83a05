#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// The same file handed over in pieces of at most kReadPieceSize bytes, in
// order, so that a reader keeps only what it needs of a large file. Reading
// stops early, without an error, when `piece` returns false.
inline constexpr std::size_t kReadPieceSize = 1 << 16;
std::optional<FileReadError> ReadRegularFileInPieces(const std::string& name,
                                                     const std::function<bool(std::string_view)>& piece);

}  // namespace slab::os
