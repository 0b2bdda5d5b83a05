#pragma once
#include <windows.h>

#include <string>

#include "slab_form/document_commands.h"

namespace slab::win32 {

// The document commands' dialogs on Windows: the title block and the common
// file dialogs. The
// sheet is HTML only here; printing writes it to a temporary file and opens
// that in the browser, from which the user prints. The file is the same for
// every print of the program, each one writing over the last, and is removed
// with the dialogs, when the window ends.
class SheetDialogs final : public slab::form::DocumentDialogs {
 public:
  explicit SheetDialogs(HWND owner) : owner_(owner) {}
  ~SheetDialogs() override;
  SheetDialogs(const SheetDialogs&) = delete;
  SheetDialogs& operator=(const SheetDialogs&) = delete;

  std::optional<slab::design::TitleBlock> EditTitleBlock(const slab::design::TitleBlock& last) override;
  std::optional<slab::form::SheetTarget> ChooseSheetFile(std::string_view suggested, bool pdf) override;
  std::optional<std::string> ChooseInputsFileToSave(std::string_view suggested) override;
  std::optional<std::string> ChooseInputsFileToOpen() override;
  bool ConfirmReplace(std::string_view path) override;
  void Print(std::string_view document, slab::form::SheetType type, std::string_view title) override;

 private:
  HWND owner_;
  std::wstring printed_;  // the temporary file last printed; empty before
};

}  // namespace slab::win32
