#pragma once
// A shell command's standard output and exit status, for tests that check
// what the programs wrote with the system's own tools. POSIX only: popen.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace slab::testing {

struct Command {
  int status = -1;  // exit status, -1 when the command did not exit normally
  std::string out;
};

// Runs a shell command (arguments quoted by the caller).
inline Command RunCommand(const std::string& command) {
  Command c;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return c;
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) c.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  c.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return c;
}

}  // namespace slab::testing
