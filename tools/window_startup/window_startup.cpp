// Measures how long comb_slab.exe takes from its start to a shown window:
// starts it N times in the current folder, waits until its main window is
// visible, closes it and prints each time and the median in milliseconds.
// One start before them is not counted: it also pays for loading the
// system's libraries from disk.
//   window_startup.exe <path of comb_slab.exe> [runs]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "win32/application_texts.h"

namespace {

struct Search {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindShownMainWindow(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t window_class[32] = {};
  GetClassNameW(window, window_class, 32);
  if (process == search->process && std::wstring_view(window_class) == slab::win32::kWindowClass &&
      IsWindowVisible(window)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// Milliseconds to a shown window, or a negative number when none appeared.
double StartOnce(const std::wstring& program) {
  std::wstring command = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  LARGE_INTEGER frequency, started, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&started);
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    return -1;
  }
  Search search{info.dwProcessId, nullptr};
  double elapsed = -1;
  for (int i = 0; i < 30000 && !search.found; ++i) {
    EnumWindows(FindShownMainWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found) Sleep(1);
  }
  QueryPerformanceCounter(&now);
  if (search.found) {
    elapsed = 1000.0 * static_cast<double>(now.QuadPart - started.QuadPart) / static_cast<double>(frequency.QuadPart);
    PostMessageW(search.found, WM_CLOSE, 0, 0);
  } else {
    TerminateProcess(info.hProcess, 1);
  }
  WaitForSingleObject(info.hProcess, 10000);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return elapsed;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fwprintf(stderr, L"usage: window_startup <comb_slab.exe> [runs]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, _wtoi(argv[2])) : 10;
  if (StartOnce(argv[1]) < 0) {
    std::fwprintf(stderr, L"no window appeared\n");
    return 1;
  }
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const double ms = StartOnce(argv[1]);
    if (ms < 0) {
      std::fwprintf(stderr, L"run %d: no window appeared\n", i + 1);
      return 1;
    }
    std::printf("run %d: %.1f ms\n", i + 1, ms);
    times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  std::printf("median %.1f ms, fastest %.1f ms, slowest %.1f ms over %d runs\n", times[times.size() / 2],
              times.front(), times.back(), runs);
  return 0;
}
