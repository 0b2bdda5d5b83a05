#include "deck_catalogue/display_name.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace deck {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The converter is opened once per thread: opening one loads the system's
// conversion module, far dearer than converting a short name.
class Gb18030ToUtf8 {
 public:
  Gb18030ToUtf8() : cd_(iconv_open("UTF-8", "GB18030")) {}
  ~Gb18030ToUtf8() {
    if (Usable()) iconv_close(cd_);
  }
  Gb18030ToUtf8(const Gb18030ToUtf8&) = delete;
  Gb18030ToUtf8& operator=(const Gb18030ToUtf8&) = delete;

  bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::string Convert(std::string_view bytes) {
    std::string out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t in_left = bytes.size();
    char buffer[256];
    while (in_left > 0) {
      char* to = buffer;
      std::size_t to_left = sizeof buffer;
      const std::size_t result = iconv(cd_, &in, &in_left, &to, &to_left);
      out.append(buffer, static_cast<std::size_t>(to - buffer));
      if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
      // An invalid or cut-off sequence: mark it and go on after its first byte.
      out += kReplacement;
      ++in;
      --in_left;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

std::string ReplaceNonAscii(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) < 0x80) {
      out += c;
    } else {
      out += kReplacement;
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
  while (p < end) {
    const unsigned char lead = *p;
    if (lead < 0x80) {
      ++p;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07u;
    } else {
      return false;
    }
    if (static_cast<std::size_t>(end - p) < length) return false;
    for (std::size_t i = 1; i < length; ++i) {
      if ((p[i] & 0xC0u) != 0x80u) return false;
      code = (code << 6) | (p[i] & 0x3Fu);
    }
    if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
        (length == 4 && (code < 0x10000 || code > 0x10FFFF))) {
      return false;
    }
    p += length;
  }
  return true;
}

std::string DisplayName(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  thread_local Gb18030ToUtf8 converter;
  // Without the system's conversion module the name is still shown, its
  // ASCII intact.
  return converter.Usable() ? converter.Convert(bytes) : ReplaceNonAscii(bytes);
}

}  // namespace deck
