#pragma once
#include <iosfwd>

namespace slab::cli {

// Flushes standard output at the end of a command. When anything written to
// it was lost (a full disk, a closed pipe), says so on `err`, as
// "slabcalc: cannot write standard output: <reason>", and returns 1 unless
// `status` already tells of a failure; otherwise returns `status`.
int FinishStandardOutput(int status, std::ostream& err);

}  // namespace slab::cli
