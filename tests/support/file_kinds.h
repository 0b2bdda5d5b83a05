#pragma once
// Catalogue files that are not plain small files: a FIFO, a socket, a file
// of hundreds of megabytes, a file only another user could read. Shared by
// the catalogue's tests and the window's.
#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace slab::testing {

// A FIFO at `path`. Opening one for reading waits for a writer; should a
// load wait there, the guard opens the FIFO for writing at the end of the
// test's patience, so the load reads an empty file and the test fails on
// its expectations instead of hanging. A load that refuses the FIFO never
// meets the guard, and the test's result does not depend on time.
class FifoGuard {
 public:
  explicit FifoGuard(std::filesystem::path path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
    watchdog_ = std::thread([this] {
      std::unique_lock<std::mutex> lock(mutex_);
      if (done_.wait_for(lock, std::chrono::seconds(30), [this] { return finished_; })) return;
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
    });
  }
  ~FifoGuard() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
    }
    done_.notify_all();
    watchdog_.join();
  }
  FifoGuard(const FifoGuard&) = delete;
  FifoGuard& operator=(const FifoGuard&) = delete;

 private:
  std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread watchdog_;
};

// A listening UNIX socket bound at `path`, closed with the object.
class BoundSocket {
 public:
  explicit BoundSocket(const std::filesystem::path& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    if (fd_ < 0 || name.size() >= sizeof address.sun_path) throw std::runtime_error("socket failed");
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 1) != 0) {
      throw std::runtime_error("bind failed");
    }
  }
  ~BoundSocket() { ::close(fd_); }
  BoundSocket(const BoundSocket&) = delete;
  BoundSocket& operator=(const BoundSocket&) = delete;

 private:
  int fd_;
};

// Writes `head`, then `tail_size` bytes of `tail`: a NUL tail is left as a
// hole in a sparse file, any other byte is written out in blocks.
inline void WriteLargeFile(const std::filesystem::path& path, std::string_view head, char tail,
                           std::size_t tail_size) {
  std::ofstream out(path, std::ios::binary);
  out.write(head.data(), static_cast<std::streamsize>(head.size()));
  if (tail != '\0') {
    const std::string block(1 << 20, tail);
    for (std::size_t left = tail_size; left > 0;) {
      const std::size_t n = std::min(left, block.size());
      out.write(block.data(), static_cast<std::streamsize>(n));
      left -= n;
    }
  }
  out.close();
  if (tail == '\0') std::filesystem::resize_file(path, head.size() + tail_size);
}

// What a catalogue load may not change: the file's bytes and its time of
// last modification.
struct FileStamp {
  std::string bytes;
  std::filesystem::file_time_type modified;

  static FileStamp Of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()},
            std::filesystem::last_write_time(path)};
  }
  bool operator==(const FileStamp&) const = default;
};

// Runs `body` in a child process as the unprivileged user "nobody" (uid and
// gid 65534) and returns the text it produced. File modes do not bind root,
// so a test of an unreadable file needs another user when the suite runs as
// root, as CI does. Returns nothing when this process cannot change users.
// `body` must not throw.
inline std::optional<std::string> RunAsNobody(const std::function<std::string()>& body) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::close(pipe_fds[0]);
    std::string text;
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
      _exit(3);
    }
    text = body();
    const char* p = text.data();
    for (std::size_t left = text.size(); left > 0;) {
      const ssize_t n = ::write(pipe_fds[1], p, left);
      if (n <= 0) _exit(4);
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  ::close(pipe_fds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the child process failed");
  return text;
}

}  // namespace slab::testing
