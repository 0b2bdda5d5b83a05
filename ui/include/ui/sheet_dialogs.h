#pragma once
#include <QWidget>

#include "slab_form/document_commands.h"

namespace slab::ui {

// The document commands' dialogs in Qt: the title block, file dialogs (which
// ask nothing about a file that exists: the commands ask, for the name they
// write), and
// the system's print dialog, after which the finished document goes to the chosen printer
// through CUPS (lp), or to the file the dialog names.
class SheetDialogs final : public slab::form::DocumentDialogs {
 public:
  explicit SheetDialogs(QWidget* parent) : parent_(parent) {}

  std::optional<slab::design::TitleBlock> EditTitleBlock(const slab::design::TitleBlock& last) override;
  std::optional<slab::form::SheetTarget> ChooseSheetFile(std::string_view suggested, bool pdf) override;
  std::optional<std::string> ChooseInputsFileToSave(std::string_view suggested) override;
  std::optional<std::string> ChooseInputsFileToOpen() override;
  bool ConfirmReplace(std::string_view path) override;
  void Print(std::string_view document, slab::form::SheetType type, std::string_view title) override;

 private:
  QWidget* parent_;
};

}  // namespace slab::ui
