/*
 * Trims full stops, spaces and control characters off a message's end, so callers can punctuate
 * it.
 */
#include "slab_os/system_reason.h"

namespace slab::os {

std::string CleanSystemReason(std::string_view reason) {
  // The cast keeps UTF-8 bytes from 0x80 up from counting as negative, and so as control
  // characters, where char is signed.
  while (!reason.empty() &&
         (static_cast<unsigned char>(reason.back()) <= ' ' || reason.back() == '.' || reason.back() == 0x7F)) {
    reason.remove_suffix(1);
  }
  return std::string(reason);
}

}  // namespace slab::os
