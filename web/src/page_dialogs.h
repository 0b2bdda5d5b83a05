#pragma once
#include <optional>
#include <string>

#include "slab_form/document_commands.h"

namespace slab::web {

// The document commands' dialogs in a browser: the title block is an in-page
// box; a saved file is handed to the browser as a download under the
// suggested name (the browser asks where, or puts it in its downloads); an
// opened file is the one the user picks, copied into the program's files
// under its own name; printing is the browser's print dialog.
class PageDialogs final : public slab::form::DocumentDialogs {
 public:
  // Opened files are copied into `inbox`, saved ones written to `outbox`
  // before they are handed over; both are folders of the program's own.
  PageDialogs(std::string inbox, std::string outbox);

  std::optional<slab::design::TitleBlock> EditTitleBlock(const slab::design::TitleBlock& last) override;
  std::optional<slab::form::SheetTarget> ChooseSheetFile(std::string_view suggested, bool pdf) override;
  std::optional<std::string> ChooseInputsFileToSave(std::string_view suggested) override;
  std::optional<std::string> ChooseInputsFileToOpen() override;
  bool ConfirmReplace(std::string_view path) override;
  void Print(std::string_view document, slab::form::SheetType type, std::string_view title) override;

  // Hands the file the last command wrote to the browser and removes it.
  void DeliverSaved();

 private:
  std::string OutboxPath(std::string_view name);

  std::string inbox_;
  std::string outbox_;
  std::optional<std::string> saving_;
};

}  // namespace slab::web
