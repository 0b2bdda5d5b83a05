#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "slab_sheet/saved_inputs.h"
#include "slab_sheet/sheet.h"
#include "slab_catalogue/deck_catalogue.h"
#include "slab_design/batch_row.h"
#include "slab_design/title_block.h"
#include "slab_form/form_view.h"
#include "slab_form/preferences.h"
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
  // The sheet's title block (the six fields of kTitleFields, under their
  // labels), starting from `last`; modal, with OK and Cancel.
  virtual std::optional<slab::design::TitleBlock> EditTitleBlock(const slab::design::TitleBlock& last) = 0;
  // Where to save the sheet, starting at `suggested`; `pdf` says whether PDF
  // is offered besides HTML. The type is that of the file type chosen.
  virtual std::optional<SheetTarget> ChooseSheetFile(std::string_view suggested, bool pdf) = 0;
  virtual std::optional<std::string> ChooseInputsFileToSave(std::string_view suggested) = 0;
  virtual std::optional<std::string> ChooseInputsFileToOpen() = 0;
  // Whether to replace the file `path`, which exists; asked for the name the
  // file is written under, after the extension is added, so the file dialogs
  // ask nothing themselves.
  virtual bool ConfirmReplace(std::string_view path) = 0;
  // The system's print dialog for the finished document; printing it, or
  // nothing when the user cancels. Throws slab::calc::SlabError when it fails.
  virtual void Print(std::string_view document, SheetType type, std::string_view title) = 0;
};

// The PDF writer where the platform has one; empty where it has not.
using PdfWriter = std::function<std::string(const slab::sheet::Sheet&)>;

// 保存计算书…, 打印计算书…, 保存输入… and 打开输入… of the report area's
// menu. None touches the report area; an error ends the command with the
// window's error box and changes nothing in the window, except that opening
// inputs that name a model the catalogue does not list applies them and then
// says so in the box.
class DocumentCommands {
 public:
  // `today` gives the sheet's date ("2026-12-14"). The sheet and the inputs
  // take the form's load factors; the title block is remembered in
  // `preferences`.
  DocumentCommands(FormView& view, const slab::catalogue::DeckCatalogue& catalogue, SlabForm& form,
                   Preferences& preferences, PdfWriter pdf, std::function<std::string()> today);

  // Both sheet commands first calculate (a slab that cannot be calculated
  // asks for nothing), then ask for the title block; Cancel ends them there.
  void SaveSheet(DocumentDialogs& dialogs);
  void PrintSheet(DocumentDialogs& dialogs);
  void SaveInputs(DocumentDialogs& dialogs);
  void OpenInputs(DocumentDialogs& dialogs);

  // What 打开输入… does with the one row read from `file`: the boxes, the
  // list's selection (none when the row names no listed model), the load
  // factors (kept when the row gives none) and the remembered title block
  // (kept when the row gives no field of it).
  void ApplyOpenedInputs(const slab::design::BatchRow& row, const std::string& file);
  // What 保存输入… writes.
  slab::sheet::SavedInputs CurrentInputs() const;

  // The model the sheet names: the one selected in the list, as the user
  // reads its name, while its six boxes hold what picking it wrote; empty
  // when none is selected or its section has been edited since.
  std::string AppliedModel() const;

 private:
  struct TitledSheet {
    slab::sheet::Sheet sheet;
    slab::design::TitleBlock title;
  };

  void Run(const std::function<void()>& command);
  // PDF where the program can write it, else HTML.
  SheetType PreferredType() const { return pdf_ ? SheetType::Pdf : SheetType::Html; }
  // The sheet with the title block the user confirms; nothing on Cancel.
  std::optional<TitledSheet> SheetToIssue(DocumentDialogs& dialogs);
  void ApplyRow(const slab::design::BatchRow& row, const std::string& file);
  std::string Bytes(const slab::sheet::Sheet& s, SheetType type) const;
  // The name of the model selected in the list; empty when none is.
  std::string ListedModel() const;

  FormView& view_;
  const slab::catalogue::DeckCatalogue& catalogue_;
  SlabForm& form_;
  Preferences& preferences_;
  PdfWriter pdf_;
  std::function<std::string()> today_;
};

// "YX75-200-600_2026-12-14.pdf": what the file is of (the slab identifier,
// the model, or empty for 计算书) and the date, with characters no file name
// may hold replaced by "_".
std::string SuggestedFileName(std::string_view subject, std::string_view date, std::string_view extension);

// The chosen path, with the extension of the chosen type added when it has
// none of its own; an explicit .pdf, .html or .htm decides the type.
SheetTarget ResolveSheetTarget(const SheetTarget& chosen);

// The question ConfirmReplace asks, as the systems' save dialogs word it:
// "\"a.html\" already exists.\nDo you want to replace it?", the file's name
// without its folder.
std::string ReplaceQuestion(std::string_view path);

// The chosen path for saved inputs, with ".csv" added when it has not that
// extension already.
std::string ResolveInputsTarget(std::string_view chosen);

}  // namespace slab::form
