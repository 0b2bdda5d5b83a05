/*
 * Runs the modal title block dialog on a local copy of the caller's values. The copy's address
 * travels as the dialog's parameter into DWLP_USER, where later messages find it. OK reads the
 * boxes back into the copy, Cancel leaves it alone, and the code given to EndDialog decides what
 * the caller receives.
 */
#include "win32/title_block_dialog.h"

#include <string>

#include "slab_calc/slab_error.h"
#include "slab_os/utf16.h"
#include "win32/error_box.h"
#include "win32/resource_ids.h"

namespace slab::win32 {
namespace {

using slab::design::kTitleFields;

std::wstring ItemText(HWND dialog, int id) {
  const HWND item = GetDlgItem(dialog, id);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The labels and boxes are numbered in the order of kTitleFields; the texts
// are the program's, not the resource's.
void Fill(HWND dialog, const slab::design::TitleBlock& title) {
  // Field 0 uses label 1001 and box 1011. More than ten fields would make the label ids run into
  // the box ids.
  for (std::size_t i = 0; i < kTitleFields.size(); ++i) {
    const int at = static_cast<int>(i);
    const std::wstring label = slab::os::WideFromUtf8(kTitleFields[i].label) + L"：";
    SetDlgItemTextW(dialog, SLAB_TITLE_FIRST_LABEL + at, label.c_str());
    SetDlgItemTextW(dialog, SLAB_TITLE_FIRST_BOX + at, slab::os::WideFromUtf8(title.*kTitleFields[i].member).c_str());
  }
}

void Read(HWND dialog, slab::design::TitleBlock& title) {
  for (std::size_t i = 0; i < kTitleFields.size(); ++i) {
    const int box = SLAB_TITLE_FIRST_BOX + static_cast<int>(i);
    title.*kTitleFields[i].member = slab::os::Utf8FromWide(ItemText(dialog, box));
  }
}

INT_PTR CALLBACK TitleBlockProcedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  INT_PTR handled = FALSE;
  RunGuarded([&] {
    // Null until WM_INITDIALOG has stored the pointer, as some messages arrive earlier; only the
    // OK branch below uses it.
    auto* title = reinterpret_cast<slab::design::TitleBlock*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
      case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lparam);
        Fill(dialog, *reinterpret_cast<const slab::design::TitleBlock*>(lparam));
        handled = TRUE;  // the first box takes the focus
        break;
      case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
          // Reading comes before EndDialog, so if a conversion throws, this click does not end the
          // dialog.
          Read(dialog, *title);
          EndDialog(dialog, IDOK);
          handled = TRUE;
        } else if (LOWORD(wparam) == IDCANCEL) {
          EndDialog(dialog, IDCANCEL);
          handled = TRUE;
        }
        break;
      default:
        break;
    }
  });
  return handled;
}

}  // namespace

std::optional<slab::design::TitleBlock> EditTitleBlock(HWND owner, const slab::design::TitleBlock& last) {
  slab::design::TitleBlock title = last;
  const INT_PTR answer = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(SLAB_TITLE_BLOCK_DIALOG), owner,
                                         TitleBlockProcedure, reinterpret_cast<LPARAM>(&title));
  if (answer == IDOK) return title;
  if (answer == IDCANCEL) return std::nullopt;
  // DialogBoxParamW reports failure as 0 or -1, neither of which is IDOK or IDCANCEL.
  throw slab::calc::SlabError("The title block dialog cannot be shown");
}

}  // namespace slab::win32
