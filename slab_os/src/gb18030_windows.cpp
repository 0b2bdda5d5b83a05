#include <windows.h>

#include <algorithm>

#include "slab_os/gb18030.h"
#include "slab_os/utf16.h"

namespace slab::os {
namespace {

// GB18030; where the system has no table for it (Wine 8), GBK, its
// one- and two-byte part, which holds the names Chinese tools write.
UINT Gb18030CodePage() {
  static const UINT page = IsValidCodePage(54936) ? 54936 : 936;
  return page;
}

// The UTF-16 text of `bytes` when every byte belongs to a valid character.
std::optional<std::wstring> Decode(std::string_view bytes) {
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(Gb18030CodePage(), MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(Gb18030CodePage(), MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), length);
  return wide;
}

bool InRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

// How many bytes the character starting at `bytes` takes by GB18030's
// form: one (ASCII), two (a lead byte and a second byte) or four (lead,
// digit, lead, digit); 1 for a byte that starts none.
std::size_t CharacterLength(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0; };
  if (!InRange(byte(0), 0x81, 0xFE)) return 1;
  if (InRange(byte(1), 0x40, 0x7E) || InRange(byte(1), 0x80, 0xFE)) return 2;
  if (InRange(byte(1), 0x30, 0x39) && InRange(byte(2), 0x81, 0xFE) && InRange(byte(3), 0x30, 0x39)) return 4;
  return 1;
}

}  // namespace

// The system converts whole texts only, refusing one with any invalid byte;
// such a text is taken character by character, as iconv does on Linux.
std::optional<std::string> Utf8FromGb18030(std::string_view bytes) {
  if (bytes.empty()) return std::string();
  if (const auto whole = Decode(bytes)) return slab::os::Utf8FromWide(*whole);
  std::string out;
  while (!bytes.empty()) {
    const std::size_t length = std::min(CharacterLength(bytes), bytes.size());
    if (const auto one = Decode(bytes.substr(0, length))) {
      out += slab::os::Utf8FromWide(*one);
      bytes.remove_prefix(length);
    } else {
      out += kReplacementCharacter;
      bytes.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace slab::os
