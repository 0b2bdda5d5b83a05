#include <iconv.h>

#include <cerrno>

#include "slab_os/gb18030.h"

namespace slab::os {
namespace {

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
      out += kReplacementCharacter;
      ++in;
      --in_left;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::optional<std::string> Utf8FromGb18030(std::string_view bytes) {
  thread_local Gb18030ToUtf8 converter;
  if (!converter.Usable()) return std::nullopt;
  return converter.Convert(bytes);
}

}  // namespace slab::os
