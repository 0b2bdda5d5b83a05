// comb_slab.exe: the composite slab calculator's native Windows window.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "slab_catalogue/deck_catalogue.h"
#include "slab_os/regional_separator.h"
#include "win32/error_box.h"
#include "win32/main_window.h"
#include "win32/message_loop.h"
#include "win32/registry_preferences.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
  // The pictures are decoded by the Windows Imaging Component, a COM server.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  // The catalogue lives for the whole run; the window reads the decimal
  // symbol again when the regional settings change.
  slab::catalogue::DeckCatalogue catalogue;
  slab::win32::RegistryPreferences preferences;
  int exit_code = 1;
  slab::win32::RunGuarded([&] {
    slab::win32::MainWindow window(catalogue, slab::os::RegionalSeparator(), preferences);  // the first load
    window.Show(show_command);  // the second, before the window is drawn
    exit_code = slab::win32::RunMessageLoop(window.handle());
  });
  CoUninitialize();
  return exit_code;
}
