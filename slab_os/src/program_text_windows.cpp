#include <windows.h>
// after <windows.h>, which it needs
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <iostream>
#include <streambuf>

#include "slab_os/program_text.h"
#include "slab_os/utf16.h"

namespace slab::os {
namespace {

// Writes the UTF-8 text it is given to a console window as UTF-16, so
// Chinese is readable whatever the console's code page. A character cut
// between two writes waits for its remaining bytes.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
    if (c == '\n') return sync() == 0 ? c : traits_type::eof();
    return c;
  }

  std::streamsize xsputn(const char* s, std::streamsize n) override {
    pending_.append(s, static_cast<std::size_t>(n));
    if (pending_.find('\n') != std::string::npos && sync() != 0) return 0;
    return n;
  }

  int sync() override {
    const std::size_t whole = CompleteLength(pending_);
    const std::wstring wide = slab::os::WideFromUtf8(std::string_view(pending_).substr(0, whole));
    pending_.erase(0, whole);
    DWORD written = 0;
    return wide.empty() || WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr)
               ? 0
               : -1;
  }

 private:
  // The length of `text` without a UTF-8 sequence cut off at its end.
  static std::size_t CompleteLength(const std::string& text) {
    std::size_t start = text.size();
    for (int back = 0; back < 4 && start > 0; ++back) {
      const auto c = static_cast<unsigned char>(text[start - 1]);
      if ((c & 0xC0u) != 0x80u) {
        const std::size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return text.size() - (start - 1) >= need ? text.size() : start - 1;
      }
      --start;
    }
    return text.size();
  }

  HANDLE console_;
  std::string pending_;
};

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode);
}

void Prepare(std::ostream& stream, FILE* file, DWORD which) {
  stream.flush();
  const HANDLE handle = GetStdHandle(which);
  if (IsConsole(handle)) {
    // Never deleted: it lives until the program ends, as the stream flushes through it at exit.
    stream.rdbuf(new ConsoleBuffer(handle));
  } else {
    _setmode(_fileno(file), _O_BINARY);
  }
}

}  // namespace

std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 0; wide != nullptr && i < count; ++i) args.push_back(slab::os::Utf8FromWide(wide[i]));
  LocalFree(wide);
  return args;
}

void PrepareStandardStreams() {
  Prepare(std::cout, stdout, STD_OUTPUT_HANDLE);
  Prepare(std::cerr, stderr, STD_ERROR_HANDLE);
}

}  // namespace slab::os
