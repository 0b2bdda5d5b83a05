// The Start-menu shortcut's program: starts the window comb_slab.exe in the
// user's own folder Documents\comb_slab, which it makes on the first start
// with a copy of the sample catalogue SECTION.TXT from the installation.
// A catalogue already there is the user's and is never overwritten.
#include <windows.h>
// after <windows.h>
#include <shlobj.h>

#include <string>

namespace {

std::wstring ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L'\\'));
}

std::wstring UserCatalogueFolder() {
  wchar_t* documents = nullptr;
  if (FAILED(SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &documents))) return {};
  std::wstring folder = std::wstring(documents) + L"\\comb_slab";
  CoTaskMemFree(documents);
  return folder;
}

void Fail(const std::wstring& what) {
  MessageBoxW(nullptr, what.c_str(), L"组合楼板(Quarnel)", MB_OK | MB_ICONERROR);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const std::wstring programs = ProgramFolder();
  const std::wstring folder = UserCatalogueFolder();
  if (folder.empty()) {
    Fail(L"The Documents folder cannot be found.");
    return 1;
  }
  CreateDirectoryW(folder.c_str(), nullptr);
  // TRUE: fail when it exists, so the user's copy stays as it is.
  CopyFileW((programs + L"\\SECTION.TXT").c_str(), (folder + L"\\SECTION.TXT").c_str(), TRUE);

  std::wstring command = L"\"" + programs + L"\\comb_slab.exe\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                      &process)) {
    Fail(L"comb_slab.exe cannot be started.");
    return 1;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 0;
}
