#pragma once
#include <windows.h>

#include <optional>

#include "slab_calc/load_factors.h"

namespace slab::win32 {

// The report area's document commands, as menu and accelerator command ids
// sent to the main window (above every control id).
enum class DocumentCommand : int { SaveSheet = 40001, PrintSheet, SaveInputs, OpenInputs };

// The load-factor entries: one id per set, in the order of kLoadFactorSets,
// after the document commands.
inline constexpr int kFirstLoadFactorsCommand = 40011;
// The set a command id chooses; nothing for any other id.
std::optional<slab::calc::LoadFactors> LoadFactorsOfCommand(int id);

// Ctrl+S, Ctrl+P, Ctrl+Shift+S and Ctrl+O; one table for the program's life.
HACCEL DocumentAccelerators();

// The report area's context menu: the edit box's own entries, then the four
// document commands after a separator, then the load factors after another,
// as radio entries with `chosen` checked. The caller destroys it.
HMENU BuildReportAreaMenu(HWND edit, slab::calc::LoadFactors chosen);

// Shows the menu at `at` (screen coordinates; -1, -1 when opened by the
// keyboard) and carries out the entry chosen: edit entries on the box,
// document commands and load factors as WM_COMMAND to the box's parent.
void ShowReportAreaMenu(HWND edit, POINT at, slab::calc::LoadFactors factors);

}  // namespace slab::win32
