/*
 * Pumps the thread's messages until WM_QUIT, whose wParam becomes the exit code; each one is
 * offered to the shortcuts, then to dialog navigation, and is dispatched only if neither takes it.
 */
#include "win32/message_loop.h"

#include "win32/report_area_menu.h"

namespace slab::win32 {

void DispatchWindowMessage(HWND window, MSG& message) {
  if (window && TranslateAcceleratorW(window, DocumentAccelerators(), &message)) return;
  if (window && IsDialogMessageW(window, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop(HWND window) {
  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
    // GetMessageW failed, so message holds nothing to dispatch.
    if (got == -1) return 1;
    DispatchWindowMessage(window, message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace slab::win32
