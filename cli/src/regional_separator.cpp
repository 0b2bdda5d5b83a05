#include "regional_separator.h"

#include <stdexcept>
#include <string_view>

#include "slab_catalogue/display_name.h"
#include "slab_os/regional_separator.h"

namespace slab::cli {
namespace {

// "\xed\xa0\x80": bytes that are no text cannot be shown as text.
std::string HexBytes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
  }
  return shown;
}

}  // namespace

slab::calc::DecimalSeparator SeparatorOption(const std::string& option) {
  if (option.empty()) return slab::os::RegionalSeparator();
  // Bytes that are no character (an encoded surrogate, an overlong form)
  // would go into every number the report writes.
  if (!slab::catalogue::IsValidUtf8(option)) {
    throw std::invalid_argument("--decimal-separator=" + HexBytes(option) + " is not a character in UTF-8");
  }
  return slab::calc::DecimalSeparator(option);
}

}  // namespace slab::cli
