#pragma once
// Runs slabcalc as a separate process and keeps what it printed.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_paths.h"

namespace cli_test {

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

#ifdef _WIN32
}  // namespace cli_test
#include "run_slabcalc_windows.h"
namespace cli_test {
#else
// `args` after the program's name, `env` as its whole environment, `dir` as
// its working directory (empty: this one); stdout and stderr go to files so
// neither pipe can stall.
inline Outcome RunSlabcalc(const std::vector<std::string>& args, const std::vector<std::string>& env = {"LC_ALL=C"},
                           const std::string& dir = "") {
  Outcome o;
  const std::string program = test_paths::Slabcalc();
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
  posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
  posix_spawn_file_actions_adddup2(&actions, err_fd, 2);
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  std::vector<std::string> argv_text = {program};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = env;
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out_fd);
  close(err_fd);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program;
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
#endif

}  // namespace cli_test
