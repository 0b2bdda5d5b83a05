#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "replace_file_content.h"
#include "slab_os/file_replace.h"

namespace slab::os {
namespace {

std::string SystemReason(int error) { return std::strerror(error); }

// Temporary files to remove should the program be interrupted while they
// exist: fixed slots a signal handler may read without allocating.
constexpr std::size_t kSlots = 4;
struct PendingTemporary {
  volatile sig_atomic_t used = 0;
  char path[PATH_MAX] = {};
};
std::array<PendingTemporary, kSlots> g_pending;
std::array<struct sigaction, 3> g_previous{};
constexpr std::array<int, 3> kInterrupts = {SIGINT, SIGTERM, SIGHUP};
bool g_handlers_installed = false;

extern "C" void RemovePendingAndStop(int signal_number) {
  for (PendingTemporary& p : g_pending) {
    if (p.used) ::unlink(p.path);
  }
  // Ends the program as the signal would have: by the action it had before.
  for (std::size_t i = 0; i < kInterrupts.size(); ++i) {
    if (kInterrupts[i] == signal_number) ::sigaction(signal_number, &g_previous[i], nullptr);
  }
  ::raise(signal_number);
}

// Only where the signal would end the program anyway: a program that
// handles or ignores it keeps its own way.
void InstallHandlersOnce() {
  if (g_handlers_installed) return;
  g_handlers_installed = true;
  for (std::size_t i = 0; i < kInterrupts.size(); ++i) {
    struct sigaction current {};
    if (::sigaction(kInterrupts[i], nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction handler {};
    handler.sa_handler = RemovePendingAndStop;
    sigemptyset(&handler.sa_mask);
    ::sigaction(kInterrupts[i], &handler, &g_previous[i]);
  }
}

PendingTemporary* Remember(const std::string& path) {
  if (path.size() >= PATH_MAX) return nullptr;
  InstallHandlersOnce();
  for (PendingTemporary& p : g_pending) {
    if (p.used) continue;
    std::memcpy(p.path, path.c_str(), path.size() + 1);
    p.used = 1;
    return &p;
  }
  return nullptr;
}

void Forget(PendingTemporary* p) {
  if (p != nullptr) p->used = 0;
}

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

// The mode a new file gets from the user's umask, as when it is simply created.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

struct FileReplacement::System {
  int fd = -1;
  std::string temporary;  // empty when writing directly
  std::filesystem::path target;
  PendingTemporary* pending = nullptr;
  bool committed = false;
};

namespace {

FileReplacement::System* WriteDirectly(const std::string& path, std::string& reason) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) {
    reason = SystemReason(errno);
    return nullptr;
  }
  return new FileReplacement::System{fd, {}, path};
}

FileReplacement::System* WriteBeside(const std::filesystem::path& target, mode_t mode, std::string& reason) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string temporary = (folder / TemporaryNameBeside(target.filename().string(), "XXXXXX")).string();
  // An interrupt between making the file and remembering it would leave it
  // behind: the interrupts wait until it is remembered.
  sigset_t interrupts, before;
  sigemptyset(&interrupts);
  for (const int signal_number : kInterrupts) sigaddset(&interrupts, signal_number);
  ::pthread_sigmask(SIG_BLOCK, &interrupts, &before);
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  const int error = errno;
  PendingTemporary* pending = fd < 0 ? nullptr : Remember(temporary);
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (fd < 0) {
    reason = SystemReason(error);
    return nullptr;
  }
  auto* system = new FileReplacement::System{fd, temporary, target, pending};
  if (::fchmod(fd, mode) != 0) {
    reason = SystemReason(errno);
    EndReplacement(system);
    return nullptr;
  }
  return system;
}

}  // namespace

FileReplacement::System* OpenReplacement(const std::string& path, std::string& reason) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) {
      reason = SystemReason(errno);
      return nullptr;
    }
    // A new file, or a link to one still to be made.
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    return WriteBeside(ec ? std::filesystem::path(path) : target, NewFileMode(), reason);
  }
  if (!S_ISREG(info.st_mode)) return WriteDirectly(path, reason);
  // The rename would replace a file the user may not write; the shell's `>`
  // refuses it, and so does this.
  if (::access(path.c_str(), W_OK) != 0) {
    reason = SystemReason(errno);
    return nullptr;
  }
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::canonical(path, ec);
  if (ec) {
    reason = ec.message();
    return nullptr;
  }
  return WriteBeside(target, info.st_mode & 07777, reason);
}

std::optional<std::string> WriteReplacement(FileReplacement::System& system, std::string_view bytes) {
  return WriteAll(system.fd, bytes);
}

std::optional<std::string> CommitReplacement(FileReplacement::System& system) {
  if (system.temporary.empty()) {
    const int fd = system.fd;
    system.fd = -1;
    if (::close(fd) != 0) return SystemReason(errno);
    system.committed = true;
    return std::nullopt;
  }
  if (::fsync(system.fd) != 0) return SystemReason(errno);
  const int fd = system.fd;
  system.fd = -1;
  if (::close(fd) != 0) return SystemReason(errno);
  if (::rename(system.temporary.c_str(), system.target.c_str()) != 0) return SystemReason(errno);
  system.committed = true;
  Forget(system.pending);
  system.pending = nullptr;
  return std::nullopt;
}

void EndReplacement(FileReplacement::System* system) {
  if (system == nullptr) return;
  if (system->fd >= 0) ::close(system->fd);
  if (!system->committed && !system->temporary.empty()) ::unlink(system->temporary.c_str());
  Forget(system->pending);
  delete system;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace slab::os
