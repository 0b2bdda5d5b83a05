#include <windows.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "replace_file_content.h"
#include "slab_os/file_names.h"
#include "slab_os/file_replace.h"
#include "slab_os/system_reason.h"
#include "slab_os/utf16.h"

namespace slab::os {
namespace {

std::string SystemReason(DWORD error) { return WindowsErrorText(error); }

// Temporary files to remove should the console program be interrupted
// (Ctrl+C, Ctrl+Break, the console closed) while they exist. The handler
// runs on a thread of its own.
std::mutex g_pending_lock;
std::set<std::wstring>& Pending() {
  static std::set<std::wstring> pending;
  return pending;
}

BOOL WINAPI RemovePending(DWORD) {
  const std::lock_guard<std::mutex> lock(g_pending_lock);
  for (const std::wstring& name : Pending()) DeleteFileW(name.c_str());
  return FALSE;  // the default handler then ends the program
}

void Remember(const std::wstring& name) {
  static const bool installed = SetConsoleCtrlHandler(RemovePending, TRUE) != 0;
  (void)installed;
  const std::lock_guard<std::mutex> lock(g_pending_lock);
  Pending().insert(name);
}

void Forget(const std::wstring& name) {
  const std::lock_guard<std::mutex> lock(g_pending_lock);
  Pending().erase(name);
}

}  // namespace

struct FileReplacement::System {
  HANDLE file = INVALID_HANDLE_VALUE;
  std::wstring temporary;  // empty when writing directly
  std::wstring target;
  bool committed = false;
};

namespace {

// The new content goes to a name of our own beside the target, so the
// rename stays on one volume.
FileReplacement::System* WriteBeside(const std::wstring& target, std::string& reason) {
  const std::filesystem::path path(target);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : L".";
  const std::wstring temporary =
      (folder /
       PathFromName(TemporaryNameBeside(NameFromPath(path.filename()), std::to_string(GetCurrentProcessId()) + ".tmp")))
          .wstring();
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    reason = SystemReason(GetLastError());
    return nullptr;
  }
  Remember(temporary);
  return new FileReplacement::System{file, temporary, target};
}

}  // namespace

FileReplacement::System* OpenReplacement(const std::string& path, std::string& reason) {
  const std::wstring target = PathFromName(path).wstring();
  // The system may let a privileged user open a read-only file for writing;
  // the attribute still says the user wants it kept.
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    reason = SystemReason(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  HANDLE probe = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe == INVALID_HANDLE_VALUE) {
    // A file the user may not write (read-only, a folder) is refused with
    // the system's reason before anything is written.
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return WriteBeside(target, reason);
    reason = SystemReason(error);
    return nullptr;
  }
  // A device (NUL, CON, COM1) or a pipe is written directly.
  if (GetFileType(probe) != FILE_TYPE_DISK) return new FileReplacement::System{probe, {}, target};
  CloseHandle(probe);
  return WriteBeside(target, reason);
}

std::optional<std::string> WriteReplacement(FileReplacement::System& system, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD want = bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(system.file, bytes.data(), want, &written, nullptr)) return SystemReason(GetLastError());
    bytes.remove_prefix(written);
  }
  return std::nullopt;
}

std::optional<std::string> CommitReplacement(FileReplacement::System& system) {
  if (!system.temporary.empty() && !FlushFileBuffers(system.file)) return SystemReason(GetLastError());
  HANDLE file = system.file;
  system.file = INVALID_HANDLE_VALUE;
  if (!CloseHandle(file)) return SystemReason(GetLastError());
  if (!system.temporary.empty() && !MoveFileExW(system.temporary.c_str(), system.target.c_str(),
                                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return SystemReason(GetLastError());
  }
  system.committed = true;
  if (!system.temporary.empty()) Forget(system.temporary);
  return std::nullopt;
}

void EndReplacement(FileReplacement::System* system) {
  if (system == nullptr) return;
  if (system->file != INVALID_HANDLE_VALUE) CloseHandle(system->file);
  if (!system->committed && !system->temporary.empty()) {
    DeleteFileW(system->temporary.c_str());
    Forget(system->temporary);
  }
  delete system;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(PathFromName(a), PathFromName(b), ec) && !ec;
}

}  // namespace slab::os
