// comb_slab.exe: the composite slab calculator's native Windows window.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "deck_catalogue/deck_catalogue.h"
#include "win32/decimal_symbol.h"
#include "win32/main_window.h"
#include "win32/message_loop.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
  // The pictures are decoded by the Windows Imaging Component, a COM server.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  // The catalogue and the decimal symbol live for the whole run; the window
  // reads the symbol again when the regional settings change.
  slab::DecimalSeparator separator = win32ui::UserDecimalSymbol();
  deck::DeckCatalogue catalogue;
  int exit_code = 0;
  {
    win32ui::MainWindow window(catalogue, separator);  // runs FormCreate
    window.Show(show_command);                         // runs FormShow before the window is drawn
    exit_code = win32ui::RunMessageLoop(window.handle());
  }
  CoUninitialize();
  return exit_code;
}
