#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace slabcli {

int FinishStandardOutput(int status, std::ostream& err) {
  errno = 0;
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0;
  // A write that failed earlier leaves the stream's error flag set although
  // the last flush had nothing left to write; its errno may be gone by now.
  const int error = errno != 0 ? errno : EIO;
  if (flushed && std::cout && !std::ferror(stdout)) return status;
  err << "slabcalc: cannot write standard output: " << std::strerror(error) << '\n';
  return status != 0 ? status : 1;
}

}  // namespace slabcli
