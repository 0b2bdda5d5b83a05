#pragma once
#include <windows.h>

namespace slab::win32 {

// The report area's document commands, as menu and accelerator command ids
// sent to the main window (above every control id).
enum class DocumentCommand : int { SaveSheet = 40001, PrintSheet, SaveInputs, OpenInputs };

// Ctrl+S, Ctrl+P, Ctrl+Shift+S and Ctrl+O; one table for the program's life.
HACCEL DocumentAccelerators();

// The report area's context menu: the edit box's own entries, then the four
// document commands after a separator. The caller destroys it.
HMENU BuildReportAreaMenu(HWND edit);

// Shows the menu at `at` (screen coordinates; -1, -1 when opened by the
// keyboard) and carries out the entry chosen: edit entries on the box,
// document commands as WM_COMMAND to the box's parent.
void ShowReportAreaMenu(HWND edit, POINT at);

}  // namespace slab::win32
