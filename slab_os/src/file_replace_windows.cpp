#include <windows.h>

#include <filesystem>
#include <system_error>

#include "file_handle_windows.h"
#include "replace_file_content.h"
#include "slab_os/file_names.h"
#include "slab_os/file_replace.h"
#include "slab_os/system_reason.h"
#include "slab_os/utf16.h"

namespace slab::os {
namespace {

std::optional<std::string> SystemReason(DWORD error) { return WindowsErrorText(error); }

std::optional<std::string> WriteAll(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    const DWORD want = content.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(content.size());
    DWORD written = 0;
    if (!WriteFile(file, content.data(), want, &written, nullptr)) return SystemReason(GetLastError());
    content.remove_prefix(written);
  }
  return std::nullopt;
}

std::optional<std::string> WriteNewFile(const std::wstring& name, std::string_view content) {
  FileHandle file{CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (file.handle == INVALID_HANDLE_VALUE) return SystemReason(GetLastError());
  if (auto error = WriteAll(file.handle, content)) return error;
  if (!FlushFileBuffers(file.handle)) return SystemReason(GetLastError());
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReplaceFileContent(const std::string& path, std::string_view content) {
  const std::filesystem::path target = PathFromName(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : L".";
  // A name of our own beside the target, so the rename stays on one volume.
  const std::wstring temporary =
      (folder / (L"." + target.filename().wstring() + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp"))
          .wstring();
  std::optional<std::string> error = WriteNewFile(temporary, content);
  if (!error && !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = SystemReason(GetLastError());
  }
  if (error) DeleteFileW(temporary.c_str());
  return error;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(PathFromName(a), PathFromName(b), ec) && !ec;
}

}  // namespace slab::os
