#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "slab_sheet/sheet.h"
#include "slab_catalogue/deck_catalogue.h"
#include "slab_form/form_view.h"
#include "slab_form/slab_form.h"

namespace slab::form {

enum class SheetType { Pdf, Html };

struct SheetTarget {
  std::string path;
  SheetType type = SheetType::Pdf;
};

// The dialogs and the printing the report area's document commands need; a
// toolkit window implements it. A dialog returns nothing when cancelled.
class DocumentDialogs {
 public:
  virtual ~DocumentDialogs() = default;
  // Where to save the sheet, starting at `suggested`; `pdf` says whether PDF
  // is offered besides HTML. The type is that of the file type chosen.
  virtual std::optional<SheetTarget> ChooseSheetFile(std::string_view suggested, bool pdf) = 0;
  virtual std::optional<std::string> ChooseInputsFileToSave(std::string_view suggested) = 0;
  virtual std::optional<std::string> ChooseInputsFileToOpen() = 0;
  // The system's print dialog for the finished document; printing it, or
  // nothing when the user cancels. Throws slab::calc::SlabError when it fails.
  virtual void Print(std::string_view document, SheetType type, std::string_view title) = 0;
};

// The PDF writer where the platform has one; empty where it has not.
using PdfWriter = std::function<std::string(const slab::sheet::Sheet&)>;

// 保存计算书…, 打印计算书…, 保存输入… and 打开输入… of the report area's
// menu. None touches the report area; an error ends the command with the
// window's error box and changes nothing in the window.
class DocumentCommands {
 public:
  // `today` gives the sheet's date ("2026-12-14").
  DocumentCommands(FormView& view, const slab::catalogue::DeckCatalogue& catalogue, const SlabForm& form, PdfWriter pdf,
                   std::function<std::string()> today);

  void SaveSheet(DocumentDialogs& dialogs);
  void PrintSheet(DocumentDialogs& dialogs);
  void SaveInputs(DocumentDialogs& dialogs);
  void OpenInputs(DocumentDialogs& dialogs);

  // The name of the model selected in the list as the user reads it; empty
  // when none is.
  std::string AppliedModel() const;

 private:
  void Run(const std::function<void()>& command);
  // PDF where the program can write it, else HTML.
  SheetType PreferredType() const { return pdf_ ? SheetType::Pdf : SheetType::Html; }
  slab::sheet::Sheet CurrentSheet() const;
  std::string Bytes(const slab::sheet::Sheet& s, SheetType type) const;

  FormView& view_;
  const slab::catalogue::DeckCatalogue& catalogue_;
  const SlabForm& form_;
  PdfWriter pdf_;
  std::function<std::string()> today_;
};

// "YX75-200-600_2026-12-14.pdf": the model (or 计算书) and the date, with
// characters no file name may hold replaced by "_".
std::string SuggestedFileName(std::string_view model, std::string_view date, std::string_view extension);

// The chosen path, with the extension of the chosen type added when it has
// none of its own; an explicit .pdf, .html or .htm decides the type.
SheetTarget ResolveSheetTarget(const SheetTarget& chosen);

}  // namespace slab::form
