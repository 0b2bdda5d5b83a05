#include "slab_catalogue/display_name.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "slab_calc/utf8.h"
#include "slab_os/gb18030.h"

namespace slab::catalogue {
namespace {

std::string ReplaceNonAscii(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) < 0x80) {
      out += c;
    } else {
      out += slab::os::kReplacementCharacter;
    }
  }
  return out;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  // Most names are ASCII: pass them eight bytes at a time.
  while (end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if (word & 0x8080808080808080u) break;
    p += 8;
  }
  for (auto at = static_cast<std::size_t>(p - reinterpret_cast<const unsigned char*>(bytes.data()));
       at < bytes.size();) {
    const std::optional<slab::calc::Utf8Character> c = slab::calc::ReadUtf8(bytes, at);
    if (!c) return false;
    at += c->length;
  }
  return true;
}

std::string DisplayName(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  // Without the system's conversion module the name is still shown, its
  // ASCII intact.
  std::optional<std::string> converted = slab::os::Utf8FromGb18030(bytes);
  return converted ? std::move(*converted) : ReplaceNonAscii(bytes);
}

}  // namespace slab::catalogue
