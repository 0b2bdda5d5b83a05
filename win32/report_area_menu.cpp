/*
 * Builds and runs the report area's context menu and supplies the shortcut table that shares its
 * document command ids. The menu is built afresh for each showing, so its greyed entries and
 * checked load factors match the state of that moment. The id picked decides the route: small ids
 * become edit messages to the box itself, while ids from SaveSheet upwards go to the parent as
 * WM_COMMAND.
 */
#include "win32/report_area_menu.h"

#include <array>

#include "slab_os/utf16.h"

namespace slab::win32 {
namespace {

// Starts at 1 because TrackPopupMenu returns 0 when the menu is dismissed. The values must stay
// below DocumentCommand::SaveSheet, which ShowReportAreaMenu uses as the dividing line.
enum EditCommand : UINT { kUndo = 1, kCut, kCopy, kPaste, kDelete, kSelectAll };

UINT Id(DocumentCommand command) { return static_cast<UINT>(command); }

void Append(HMENU menu, UINT id, const wchar_t* text, bool enabled) {
  AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, text);
}

void RunEditCommand(HWND edit, UINT id) {
  switch (id) {
    case kUndo: SendMessageW(edit, WM_UNDO, 0, 0); break;
    case kCut: SendMessageW(edit, WM_CUT, 0, 0); break;
    case kCopy: SendMessageW(edit, WM_COPY, 0, 0); break;
    case kPaste: SendMessageW(edit, WM_PASTE, 0, 0); break;
    case kDelete: SendMessageW(edit, WM_CLEAR, 0, 0); break;
    // From 0 to -1 selects the whole text.
    case kSelectAll: SendMessageW(edit, EM_SETSEL, 0, -1); break;
    default: break;
  }
}

UINT LoadFactorsId(std::size_t set) { return static_cast<UINT>(kFirstLoadFactorsCommand) + static_cast<UINT>(set); }

}  // namespace

std::optional<slab::calc::LoadFactors> LoadFactorsOfCommand(int id) {
  // An id below the first wraps round to a huge set number, but the test of id itself rejects it.
  // Id 40011 gives set 0, 40012 set 1; this is the inverse of LoadFactorsId.
  const auto set = static_cast<std::size_t>(id - kFirstLoadFactorsCommand);
  if (id < kFirstLoadFactorsCommand || set >= slab::calc::kLoadFactorSets.size()) return std::nullopt;
  return slab::calc::kLoadFactorSets[set].id;
}

HACCEL DocumentAccelerators() {
  static const HACCEL table = [] {
    // With FVIRTKEY the letters are virtual key codes, so Caps Lock makes no difference, and the
    // Shift flag alone tells the two S entries apart.
    constexpr BYTE kControl = FVIRTKEY | FCONTROL;
    constexpr BYTE kControlShift = FVIRTKEY | FCONTROL | FSHIFT;
    std::array<ACCEL, 4> keys = {{
        {kControl, 'S', static_cast<WORD>(DocumentCommand::SaveSheet)},
        {kControl, 'P', static_cast<WORD>(DocumentCommand::PrintSheet)},
        {kControlShift, 'S', static_cast<WORD>(DocumentCommand::SaveInputs)},
        {kControl, 'O', static_cast<WORD>(DocumentCommand::OpenInputs)},
    }};
    return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
  }();
  return table;
}

HMENU BuildReportAreaMenu(HWND edit, slab::calc::LoadFactors chosen) {
  DWORD start = 0, end = 0;
  // The positions come back through the pointers, since the message's return value has only 16
  // bits for each.
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const bool selected = start != end;
  const bool writable = !(GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY);
  const bool has_text = GetWindowTextLengthW(edit) > 0;
  HMENU menu = CreatePopupMenu();
  Append(menu, kUndo, L"撤消(&U)", writable && SendMessageW(edit, EM_CANUNDO, 0, 0));
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  Append(menu, kCut, L"剪切(&T)", writable && selected);
  Append(menu, kCopy, L"复制(&C)", selected);
  Append(menu, kPaste, L"粘贴(&P)", writable && IsClipboardFormatAvailable(CF_UNICODETEXT));
  Append(menu, kDelete, L"删除(&D)", writable && selected);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  Append(menu, kSelectAll, L"全选(&A)", has_text);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  Append(menu, Id(DocumentCommand::SaveSheet), L"保存计算书…\tCtrl+S", true);
  Append(menu, Id(DocumentCommand::PrintSheet), L"打印计算书…\tCtrl+P", true);
  Append(menu, Id(DocumentCommand::SaveInputs), L"保存输入…\tCtrl+Shift+S", true);
  Append(menu, Id(DocumentCommand::OpenInputs), L"打开输入…\tCtrl+O", true);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  // Radio entries, the chosen one checked: a bullet, not a tick.
  for (std::size_t set = 0; set < slab::calc::kLoadFactorSets.size(); ++set) {
    std::wstring text = slab::os::WideFromUtf8(slab::calc::LoadFactorsChoiceText(slab::calc::kLoadFactorSets[set].id));
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
    item.fType = MFT_STRING | MFT_RADIOCHECK;
    item.fState = slab::calc::kLoadFactorSets[set].id == chosen ? MFS_CHECKED : MFS_UNCHECKED;
    item.wID = LoadFactorsId(set);
    item.dwTypeData = text.data();
    InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &item);
  }
  return menu;
}

void ShowReportAreaMenu(HWND edit, POINT at, slab::calc::LoadFactors factors) {
  // The keyboard gives no mouse position, so the menu opens 8 pixels inside the box's top left
  // corner.
  if (at.x == -1 && at.y == -1) {
    RECT area{};
    GetWindowRect(edit, &area);
    at = {area.left + 8, area.top + 8};
  }
  SetFocus(edit);
  HMENU menu = BuildReportAreaMenu(edit, factors);
  // TPM_RETURNCMD hands the id back here, and TPM_NONOTIFY keeps the box from being sent menu
  // notifications.
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, edit, nullptr));
  DestroyMenu(menu);
  // Load factor ids lie above the document commands and so take this branch too: 40012 goes to the
  // parent, kCopy (3) to the box. A dismissed menu gives 0, which RunEditCommand ignores.
  if (chosen >= Id(DocumentCommand::SaveSheet)) {
    SendMessageW(GetParent(edit), WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
  } else {
    RunEditCommand(edit, chosen);
  }
}

}  // namespace slab::win32
