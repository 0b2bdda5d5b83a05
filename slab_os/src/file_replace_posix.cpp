#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "replace_file_content.h"
#include "slab_os/file_replace.h"

namespace slab::os {
namespace {

std::optional<std::string> SystemReason(int error) { return std::string(std::strerror(error)); }

std::optional<std::string> WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return SystemReason(errno);
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

std::optional<std::string> WriteDirectly(const std::string& path, std::string_view content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return SystemReason(errno);
  std::optional<std::string> error = WriteAll(fd, content);
  if (::close(fd) != 0 && !error) error = SystemReason(errno);
  return error;
}

// The mode a new file gets from the user's umask, as when it is simply created.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::optional<std::string> WriteThenRename(const std::filesystem::path& target, mode_t mode, std::string_view content) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return SystemReason(errno);
  std::optional<std::string> error;
  if (::fchmod(fd, mode) != 0) error = SystemReason(errno);
  if (!error) error = WriteAll(fd, content);
  if (!error && ::fsync(fd) != 0) error = SystemReason(errno);
  if (::close(fd) != 0 && !error) error = SystemReason(errno);
  if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = SystemReason(errno);
  if (error) ::unlink(temporary.c_str());
  return error;
}

}  // namespace

std::optional<std::string> ReplaceFileContent(const std::string& path, std::string_view content) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) return SystemReason(errno);
    // A new file, or a link to one still to be made.
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    return WriteThenRename(ec ? std::filesystem::path(path) : target, NewFileMode(), content);
  }
  if (!S_ISREG(info.st_mode)) return WriteDirectly(path, content);
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::canonical(path, ec);
  if (ec) return ec.message();
  return WriteThenRename(target, info.st_mode & 07777, content);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace slab::os
