#pragma once
// Whether this system reads GB18030 names. The C library converts them with
// a module of its own; QEMU runs the ARM64 tests with the cross tool chain's
// C library, which comes without its modules, so there a name that is no
// UTF-8 shows its ASCII only (as on any system without the module). A
// system with the module runs every expectation.
#include "slab_os/gb18030.h"

namespace slab::testing {

inline bool SystemReadsGb18030() { return slab::os::Utf8FromGb18030("").has_value(); }

inline constexpr const char* kNoGb18030 = "this system's C library has no GB18030 converter (QEMU's ARM64 root)";

}  // namespace slab::testing
