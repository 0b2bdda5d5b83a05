#pragma once
// Runs slabcalc as a separate process and keeps what it printed.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_paths.h"

namespace slab::testing {

struct Outcome {
  int status = -1;  // exit status, -1 when the program did not exit normally
  std::string out;
  std::string err;
};

inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The last line of `text`, without its line break.
inline std::string LastLine(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  return lines.empty() ? std::string() : lines.back();
}

// The names in `folder`, sorted: what a run left behind, whatever order the
// system lists them in.
inline std::vector<std::string> FolderListing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

#ifdef _WIN32
}  // namespace slab::testing
#include "run_slabcalc_windows.h"
namespace slab::testing {
#else
// How a run is started, beyond its arguments.
struct Launch {
  std::vector<std::string> env = {"LC_ALL=C"};  // the whole environment
  std::string dir;                               // working directory; empty: this one
  std::string program;                           // empty: the slabcalc just built
  std::string stdout_file;                       // empty: kept in Outcome::out
  // Limits set by the shell's ulimit before the program starts; 0 for none.
  long memory_kib = 0;            // address space
  long file_size_blocks = 0;      // 512-byte blocks; a longer write fails (EFBIG) instead of a signal
};

// The command line that starts slabcalc with `args` under the launch's limits.
inline std::vector<std::string> SlabcalcArgv(const Launch& launch, const std::vector<std::string>& args) {
  std::vector<std::string> argv;
  if (launch.memory_kib > 0 || launch.file_size_blocks > 0) {
    std::string limits;
    if (launch.memory_kib > 0) limits += "ulimit -v " + std::to_string(launch.memory_kib) + " || exit 99; ";
    if (launch.file_size_blocks > 0) {
      limits += "trap '' XFSZ; ulimit -f " + std::to_string(launch.file_size_blocks) + " || exit 99; ";
    }
    argv = {"/bin/sh", "-c", limits + "exec \"$0\" \"$@\""};
  }
  argv.push_back(launch.program.empty() ? slab::testing::Slabcalc() : launch.program);
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

// stdout and stderr go to files so neither pipe can stall.
inline Outcome RunSlabcalcWith(const Launch& launch, const std::vector<std::string>& args) {
  Outcome o;
  std::string out_path = ::testing::TempDir() + "slabcalc_out_XXXXXX";
  std::string err_path = ::testing::TempDir() + "slabcalc_err_XXXXXX";
  const int out_fd = mkstemp(out_path.data());
  const int err_fd = mkstemp(err_path.data());
  if (out_fd < 0 || err_fd < 0) {
    ADD_FAILURE() << "cannot create temporary files";
    return o;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (launch.stdout_file.empty()) {
    posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, launch.stdout_file.c_str(), O_WRONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, err_fd, 2);
  if (!launch.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, launch.dir.c_str());
  std::vector<std::string> argv_text = SlabcalcArgv(launch, args);
  std::vector<char*> argv;
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = launch.env;
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv_text[0].c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out_fd);
  close(err_fd);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << argv_text[0];
  } else {
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    if (WIFEXITED(wstatus)) o.status = WEXITSTATUS(wstatus);
    o.out = Slurp(out_path);
    o.err = Slurp(err_path);
  }
  unlink(out_path.c_str());
  unlink(err_path.c_str());
  return o;
}

// `args` after the program's name, `env` as its whole environment, `dir` as
// its working directory (empty: this one).
inline Outcome RunSlabcalc(const std::vector<std::string>& args, const std::vector<std::string>& env = {"LC_ALL=C"},
                           const std::string& dir = "") {
  Launch launch;
  launch.env = env;
  launch.dir = dir;
  return RunSlabcalcWith(launch, args);
}
#endif

}  // namespace slab::testing
