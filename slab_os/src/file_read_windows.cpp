#include <windows.h>

#include "file_read_failure.h"
#include "file_handle_windows.h"
#include "slab_os/file_read.h"
#include "slab_os/system_reason.h"
#include "slab_os/utf16.h"

namespace slab::os {
namespace {

FileReadError Failure(FileFault fault, const std::string& name, DWORD error) {
  return ReadFailure(fault, name, WindowsErrorText(error));
}

// A console (CON), the null device (NUL), a serial port (COM1) or a pipe
// opens like a file but is none: it may never end, or reads as empty.
// Refused with the system's text for what it is.
std::optional<FileReadError> RefuseAllButDiskFiles(HANDLE file, const std::string& name) {
  switch (GetFileType(file)) {
    case FILE_TYPE_DISK:
      return std::nullopt;
    case FILE_TYPE_PIPE:
      return Failure(FileFault::NotARegularFile, name, ERROR_BAD_PIPE);
    default:
      return Failure(FileFault::NotARegularFile, name, ERROR_BAD_DEVICE);
  }
}

// Opens a file on a disk for reading, or says why not. Others may read the
// file while it is open, but not write it; a folder fails to open ("Access
// is denied").
std::optional<FileReadError> OpenDiskFile(const std::string& name, FileHandle& file) {
  file.handle = CreateFileW(slab::os::WideFromUtf8(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file.handle == INVALID_HANDLE_VALUE) return Failure(FileFault::CannotOpen, name, GetLastError());
  return RefuseAllButDiskFiles(file.handle, name);
}

}  // namespace

std::optional<FileReadError> ReadRegularFileInPieces(const std::string& name,
                                                     const std::function<bool(std::string_view)>& piece) {
  FileHandle file{INVALID_HANDLE_VALUE};
  if (auto error = OpenDiskFile(name, file)) return error;
  std::string buffer(kReadPieceSize, '\0');
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.handle, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) {
      return Failure(FileFault::CannotRead, name, GetLastError());
    }
    if (got == 0 || !piece(std::string_view(buffer.data(), got))) return std::nullopt;
  }
}

std::optional<FileReadError> ReadRegularFile(const std::string& name, std::string& bytes) {
  FileHandle file{INVALID_HANDLE_VALUE};
  if (auto error = OpenDiskFile(name, file)) return error;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.handle, &size)) return Failure(FileFault::CannotOpen, name, GetLastError());

  // One byte more than the size lets the first read already meet the end.
  bytes.resize(size.QuadPart > 0 ? static_cast<std::size_t>(size.QuadPart) + 1 : 4096);
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const std::size_t room = bytes.size() - used;
    const DWORD want = room > 0x40000000u ? 0x40000000u : static_cast<DWORD>(room);
    DWORD got = 0;
    if (!ReadFile(file.handle, bytes.data() + used, want, &got, nullptr)) {
      bytes.clear();
      return Failure(FileFault::CannotRead, name, GetLastError());
    }
    if (got == 0) break;
    used += got;
  }
  bytes.resize(used);
  return std::nullopt;
}

}  // namespace slab::os
