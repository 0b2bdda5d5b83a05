#pragma once
#include <windows.h>

namespace slab::win32 {

// Hands one message to the window: the document shortcuts become their
// commands, Tab and Shift+Tab move the focus in tab
// order (entering an input box selects its text), everything else goes to
// its window procedure.
void DispatchWindowMessage(HWND window, MSG& message);

// Runs until the window is closed; returns the program's exit code.
int RunMessageLoop(HWND window);

}  // namespace slab::win32
