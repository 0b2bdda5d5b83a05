#include "slab_os/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "file_read_failure.h"

namespace slab::os {
namespace {

// Closes the descriptor on every way out, errno kept for the message.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    const int saved = errno;
    if (fd >= 0) ::close(fd);
    errno = saved;
  }
};

FileReadError Failure(FileFault fault, const std::string& name, int error) {
  return ReadFailure(fault, name, std::generic_category().message(error));
}

// Opens a regular file for reading, or says why not.
std::optional<FileReadError> OpenRegularFile(const std::string& name, FileDescriptor& file, struct stat& info) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer and the program
  // would hang; reading a regular file is not affected by it.
  file.fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file.fd < 0) return Failure(FileFault::CannotOpen, name, errno);
  if (::fstat(file.fd, &info) != 0) return Failure(FileFault::CannotOpen, name, errno);
  // A directory opens read-only on this system; it is still no file to read.
  if (S_ISDIR(info.st_mode)) return Failure(FileFault::NotARegularFile, name, EISDIR);
  if (!S_ISREG(info.st_mode)) return ReadFailure(FileFault::NotARegularFile, name, "Not a regular file");
  return std::nullopt;
}

}  // namespace

std::optional<FileReadError> ReadRegularFileInPieces(const std::string& name,
                                                     const std::function<bool(std::string_view)>& piece) {
  FileDescriptor file{-1};
  struct stat info {};
  if (auto error = OpenRegularFile(name, file, info)) return error;
  std::string buffer(kReadPieceSize, '\0');
  for (;;) {
    const ssize_t got = ::read(file.fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return Failure(FileFault::CannotRead, name, errno);
    }
    if (got == 0 || !piece(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) return std::nullopt;
  }
}

std::optional<FileReadError> ReadRegularFile(const std::string& name, std::string& bytes) {
  FileDescriptor file{-1};
  struct stat info {};
  if (auto error = OpenRegularFile(name, file, info)) return error;

  // One byte more than the size lets the first read already meet the end.
  bytes.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096);
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = ::read(file.fd, bytes.data() + used, bytes.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      bytes.clear();
      return Failure(FileFault::CannotRead, name, errno);
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  bytes.resize(used);
  return std::nullopt;
}

}  // namespace slab::os
