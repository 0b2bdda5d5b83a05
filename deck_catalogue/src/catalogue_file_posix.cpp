#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "deck_catalogue/catalogue_file.h"
#include "catalogue_file_error.h"

namespace deck {
namespace {

[[noreturn]] void ThrowCannotOpenForError(const std::string& name, int error) {
  ThrowCannotOpen(name, std::generic_category().message(error));
}

// Closes the descriptor on every way out, errno kept for the message.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    const int saved = errno;
    if (fd >= 0) ::close(fd);
    errno = saved;
  }
};

}  // namespace

std::string ReadCatalogueFile(const std::string& name) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer and the window
  // would hang at start-up; reading a regular file is not affected by it.
  FileDescriptor file{::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) ThrowCannotOpenForError(name, errno);
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) ThrowCannotOpenForError(name, errno);
  // A directory opens read-only on this system; it is still not a catalogue.
  if (S_ISDIR(info.st_mode)) ThrowCannotOpenForError(name, EISDIR);
  // A FIFO, a terminal or a device such as /dev/zero may never end.
  if (!S_ISREG(info.st_mode)) ThrowCannotOpen(name, "Not a regular file");

  std::string bytes;
  // One byte more than the size lets the first read already meet the end.
  bytes.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096);
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = ::read(file.fd, bytes.data() + used, bytes.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowCannotOpenForError(name, errno);
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  bytes.resize(used);
  return bytes;
}

}  // namespace deck
