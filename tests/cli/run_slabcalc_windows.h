/*
 * Starts the program with its output sent to temporary files, waits for it, and returns exit
 * status and both texts. RunSlabcalc prepares the command line, environment block and inheritable
 * handles, and StartProcess launches from them. Outcome and Slurp must already be declared, which
 * holds because run_slabcalc.h includes this header after defining them.
 */
#pragma once
// Windows: runs slabcalc.exe as run_slabcalc.h describes, through
// CreateProcessW; `env` is added to this program's environment (Windows
// reads no locale from it).
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "slab_os/system_reason.h"
#include "slab_os/utf16.h"
#include "test_paths.h"

namespace slab::testing {

// One argument quoted so that the C runtime's reading of the command line
// gives it back unchanged.
inline std::wstring QuotedArgument(const std::wstring& arg) {
  std::wstring q = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are special only before a quote: a run of n becomes 2n + 1 there, the last one
    // escaping the quote, and stays n before other characters. One backslash and a quote are thus
    // written as three backslashes and a quote.
    q.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    q += c;
  }
  // The closing quote follows, so a trailing run is doubled to keep it from escaping that quote.
  q.append(backslashes * 2, L'\\');
  return q + L"\"";
}

// Windows expects entries that each end in a NUL, with one more NUL closing the block. Appending a
// C string drops its terminator, so it is put back after each entry.
inline std::wstring EnvironmentBlock(const std::vector<std::string>& env) {
  std::wstring block;
  wchar_t* inherited = GetEnvironmentStringsW();
  for (const wchar_t* p = inherited; p != nullptr && *p != L'\0'; p += wcslen(p) + 1) block.append(p).push_back(L'\0');
  FreeEnvironmentStringsW(inherited);
  for (const std::string& e : env) block.append(slab::os::WideFromUtf8(e)).push_back(L'\0');
  block.push_back(L'\0');
  return block;
}

inline HANDLE InheritableFile(const std::filesystem::path& path, DWORD access, DWORD disposition) {
  // The TRUE makes the handle inheritable; without it the child could not use it as a standard
  // stream.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Wine, busy with a test program's many processes, now and then refuses a
// start with ERROR_INTERNAL_ERROR and takes the same start a moment later;
// these tests are about slabcalc, not about process creation.
inline BOOL StartProcess(std::wstring& command, std::wstring& environment, const wchar_t* directory,
                         STARTUPINFOW& startup, PROCESS_INFORMATION& process) {
  for (int attempt = 0;; ++attempt) {
    // CreateProcessW may write to the command line, so it needs a mutable buffer.
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                       environment.data(), directory, &startup, &process)) {
      return TRUE;
    }
    // Three attempts at most, 200 ms apart; other errors give up at once.
    if (GetLastError() != ERROR_INTERNAL_ERROR || attempt == 2) return FALSE;
    Sleep(200);
  }
}

inline Outcome RunSlabcalc(const std::vector<std::string>& args, const std::vector<std::string>& env = {"LC_ALL=C"},
                           const std::string& dir = "") {
  Outcome o;
  static int runs = 0;
  const std::filesystem::path temp = std::filesystem::temp_directory_path();
  // The process id separates test programs running side by side, and the counter separates runs
  // within one.
  const std::string tag = std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++runs);
  const std::filesystem::path out_path = temp / ("slabcalc_out_" + tag), err_path = temp / ("slabcalc_err_" + tag);
  const HANDLE in = InheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE out = InheritableFile(out_path, GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE err = InheritableFile(err_path, GENERIC_WRITE, CREATE_ALWAYS);
  std::wstring command = QuotedArgument(slab::os::WideFromUtf8(slab::testing::Slabcalc()));
  for (const std::string& a : args) command += L" " + QuotedArgument(slab::os::WideFromUtf8(a));
  std::wstring environment = EnvironmentBlock(env);
  const std::wstring directory = slab::os::WideFromUtf8(dir);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  const BOOL started = StartProcess(command, environment, dir.empty() ? nullptr : directory.c_str(), startup, process);
  // The child holds its own inherited handles, so these copies are closed whether or not it
  // started.
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  if (!started) {
    ADD_FAILURE() << "cannot start " << slab::testing::Slabcalc() << ": " << slab::os::WindowsErrorText(GetLastError());
  } else {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    // The status keeps its initial -1 if the program did not start or its code cannot be read.
    if (GetExitCodeProcess(process.hProcess, &code)) o.status = static_cast<int>(code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    o.out = Slurp(out_path.string());
    o.err = Slurp(err_path.string());
  }
  // With an error code passed in, a file that cannot be removed does not throw and the outcome is
  // still returned.
  std::error_code ignored;
  std::filesystem::remove(out_path, ignored);
  std::filesystem::remove(err_path, ignored);
  return o;
}

}  // namespace slab::testing
