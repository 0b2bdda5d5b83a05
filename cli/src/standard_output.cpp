#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace slab::cli {

int FinishStandardOutput(int status, std::ostream& err) {
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0;
  // A write that failed earlier, when the buffer filled up, leaves the
  // stream's error flag set although this flush had nothing left to write;
  // errno still holds that failure's reason unless something failed since.
  const int error = errno != 0 ? errno : EIO;
  if (flushed && std::cout && !std::ferror(stdout)) return status;
  err << "slabcalc: cannot write standard output: " << std::strerror(error) << '\n';
  return status != 0 ? status : 1;
}

}  // namespace slab::cli
