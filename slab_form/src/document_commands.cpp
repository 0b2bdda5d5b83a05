/*
 * Carries out the window's document actions: issuing a calculation sheet to a file or a printer,
 * and saving or reopening the input boxes as a .csv file. Each action runs inside Run, which turns
 * a thrown error into one error box. Saving and printing a sheet share SheetToIssue, which checks
 * the inputs, asks for the title block and builds the sheet. Opening a file and applying a row
 * already read meet in ApplyRow. A dialog that returns nothing ends the action quietly, with no
 * error box.
 */
#include "slab_form/document_commands.h"

#include <utility>

#include "slab_sheet/html_sheet.h"
#include "slab_sheet/program_identity.h"
#include "slab_sheet/saved_inputs.h"
#include "slab_catalogue/deck_model.h"
#include "slab_catalogue/display_name.h"
#include "slab_calc/ascii_lower.h"
#include "slab_calc/calculate_slab.h"
#include "slab_calc/load_factors.h"
#include "slab_calc/slab_error.h"
#include "slab_form/form_layout.h"
#include "slab_form/handler_failure.h"
#include "slab_os/file_names.h"
#include "slab_os/file_replace.h"

namespace slab::form {
namespace {

// Lowers only `s`, so `tail` must be given in lower case: "Sheet.PDF" matches ".pdf". The size
// test comes first because the subtraction would wrap on a shorter `s`.
bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && slab::calc::AsciiLower(s.substr(s.size() - tail.size())) == tail;
}

std::string_view Extension(SheetType type) { return type == SheetType::Pdf ? ".pdf" : ".html"; }

constexpr std::string_view kInputsExtension = ".csv";

// Asked here, for the name written, rather than by the file dialog, which
// would ask about the name typed before its extension is added.
bool MayWrite(DocumentDialogs& dialogs, const std::string& path) {
  return !slab::os::NameIsTaken(path) || dialogs.ConfirmReplace(path);
}

// The factors a file's row was saved with: as a batch reads them, a file
// without the column having been saved with the designed ones. An unknown
// text refuses the file.
slab::calc::LoadFactors FactorsOfRow(const slab::design::BatchRow& row, const std::string& file) {
  try {
    return slab::design::RowLoadFactors(row, slab::calc::kDefaultLoadFactors);
  } catch (const slab::calc::SlabError& e) {
    throw slab::calc::SlabError("The file \"" + file + "\" holds no slab inputs: " + e.message());
  }
}

}  // namespace

// Subject "A/B:1" with extension ".csv" gives "A_B_1_", the date, then ".csv". Date and extension
// are appended as they are, so they must already be fit for a file name.
std::string SuggestedFileName(std::string_view subject, std::string_view date, std::string_view extension) {
  std::string name = subject.empty() ? std::string("计算书") : std::string(subject);
  for (char& c : name) {
    // Without the cast, where char is signed, UTF-8 bytes from 0x80 up would be negative and so
    // below 0x20, and Chinese names would turn into underscores.
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 0x20) {
      c = '_';
    }
  }
  return name + "_" + std::string(date) + std::string(extension);
}

// A known extension in the typed name beats the type picked in the dialog: "a.PDF" with Html
// picked stays "a.PDF" and is a PDF. Any other ending counts as part of the name, so "a.b" with
// Html becomes "a.b.html".
SheetTarget ResolveSheetTarget(const SheetTarget& chosen) {
  if (EndsWith(chosen.path, ".pdf")) return {chosen.path, SheetType::Pdf};
  if (EndsWith(chosen.path, ".html") || EndsWith(chosen.path, ".htm")) return {chosen.path, SheetType::Html};
  return {chosen.path + std::string(Extension(chosen.type)), chosen.type};
}

std::string ReplaceQuestion(std::string_view path) {
  const std::string name = slab::os::NameFromPath(slab::os::PathFromName(std::string(path)).filename());
  return "\"" + name + "\" already exists.\nDo you want to replace it?";
}

// "plan" becomes "plan.csv"; "plan.CSV" is kept as typed.
std::string ResolveInputsTarget(std::string_view chosen) {
  return EndsWith(chosen, kInputsExtension) ? std::string(chosen) : std::string(chosen) + std::string(kInputsExtension);
}

// The view, catalogue, form and preferences are held by reference and must outlive this object.
// `pdf` may be empty, which the file dialog is told, but `today` is called untested and must hold
// a function.
DocumentCommands::DocumentCommands(FormView& view, const slab::catalogue::DeckCatalogue& catalogue, SlabForm& form,
                                   Preferences& preferences, PdfWriter pdf, std::function<std::string()> today)
    : view_(view),
      catalogue_(catalogue),
      form_(form),
      preferences_(preferences),
      pdf_(std::move(pdf)),
      today_(std::move(today)) {}

std::string DocumentCommands::ListedModel() const {
  const int entry = view_.SelectedModel();
  // The list shows the catalogue's records from record 1 on.
  const auto record = static_cast<std::size_t>(entry) + 1;
  // The test for a negative entry is needed besides the upper bound: -1 wraps round to record 0,
  // which the list does not show. The upper bound covers a list still offering entries past a
  // catalogue that has shrunk.
  if (entry < 0 || record >= catalogue_.RecordCount()) return "";
  return slab::catalogue::DisplayName(catalogue_.ModelName(record));
}

// The listed model counts as applied only while the boxes still hold its numbers, so a sheet
// calculated from edited deck values names no model. A name that is not empty also proves the
// selected index valid for the record lookup.
std::string DocumentCommands::AppliedModel() const {
  std::string name = ListedModel();
  if (name.empty()) return name;
  const slab::catalogue::DeckModel record = catalogue_.Record(static_cast<std::size_t>(view_.SelectedModel()) + 1);
  return slab::catalogue::BoxesHoldModel(record, ReadBoxTexts(view_), form_.separator()) ? name : "";
}

std::optional<DocumentCommands::TitledSheet> DocumentCommands::SheetToIssue(DocumentDialogs& dialogs) {
  slab::sheet::SheetRequest request;
  request.texts = ReadBoxTexts(view_);
  request.separator = form_.separator();
  request.factors = form_.load_factors();
  // Calculated first, without a report: the fault the sheet would stop at.
  slab::calc::CheckSlab(slab::calc::PrepareSlab(request.texts, request.separator, request.factors));
  // Reached only with inputs that passed the check, so nobody fills in a title block for a sheet
  // that cannot be calculated.
  const auto title = dialogs.EditTitleBlock(RememberedTitleBlock(preferences_));
  if (!title) return std::nullopt;
  // Stored before the file dialog or printing follows, so cancelling there does not lose the title
  // just typed.
  RememberTitleBlock(preferences_, *title);
  request.model = AppliedModel();
  request.date = today_();
  request.program = slab::sheet::ProgramName();
  request.version = slab::sheet::ProgramVersion();
  request.title = *title;
  return TitledSheet{slab::sheet::MakeSheet(request), *title};
}

std::string DocumentCommands::Bytes(const slab::sheet::Sheet& s, SheetType type) const {
  return type == SheetType::Pdf && pdf_ ? pdf_(s) : slab::sheet::WriteHtml(s);
}

void DocumentCommands::SaveSheet(DocumentDialogs& dialogs) {
  Run([&] {
    const auto issued = SheetToIssue(dialogs);
    if (!issued) return;
    // The file is named after the title block's slab, else the applied model; with both empty,
    // SuggestedFileName puts in its own word.
    const std::string& subject = issued->title.slab.empty() ? issued->sheet.model : issued->title.slab;
    const std::string suggested = SuggestedFileName(subject, issued->sheet.date, Extension(PreferredType()));
    const auto chosen = dialogs.ChooseSheetFile(suggested, static_cast<bool>(pdf_));
    if (!chosen) return;
    // Resolved before the bytes are made and the replace question is asked, since the final name
    // decides both the format and which file would be overwritten.
    const SheetTarget target = ResolveSheetTarget(*chosen);
    if (!MayWrite(dialogs, target.path)) return;
    if (auto failure = slab::os::WriteWholeFile(target.path, Bytes(issued->sheet, target.type)))
      throw slab::calc::SlabError(*failure);
  });
}

void DocumentCommands::PrintSheet(DocumentDialogs& dialogs) {
  Run([&] {
    const auto issued = SheetToIssue(dialogs);
    if (!issued) return;
    const SheetType type = PreferredType();
    dialogs.Print(Bytes(issued->sheet, type), type, slab::sheet::kSheetTitle);
  });
}

// Unlike for a sheet, nothing is calculated here, and the title block is the remembered one, so no
// dialog asks for it.
slab::sheet::SavedInputs DocumentCommands::CurrentInputs() const {
  slab::sheet::SavedInputs saved;
  saved.texts = ReadBoxTexts(view_);
  // The list's model, edited or not: opening the file selects it again.
  saved.model = ListedModel();
  saved.factors = form_.load_factors();
  saved.title = RememberedTitleBlock(preferences_);
  return saved;
}

void DocumentCommands::SaveInputs(DocumentDialogs& dialogs) {
  Run([&] {
    const slab::sheet::SavedInputs saved = CurrentInputs();
    const auto chosen = dialogs.ChooseInputsFileToSave(SuggestedFileName(saved.model, today_(), kInputsExtension));
    if (!chosen) return;
    const std::string path = ResolveInputsTarget(*chosen);
    if (MayWrite(dialogs, path)) slab::sheet::SaveInputs(path, saved);
  });
}

void DocumentCommands::OpenInputs(DocumentDialogs& dialogs) {
  Run([&] {
    const auto path = dialogs.ChooseInputsFileToOpen();
    if (!path) return;
    // Read and checked whole before anything in the window changes.
    ApplyRow(slab::sheet::OpenInputs(*path), *path);
  });
}

// For a row the caller has already read. OpenInputs calls ApplyRow directly instead, being inside
// Run already.
void DocumentCommands::ApplyOpenedInputs(const slab::design::BatchRow& row, const std::string& file) {
  Run([&] { ApplyRow(row, file); });
}

void DocumentCommands::ApplyRow(const slab::design::BatchRow& row, const std::string& file) {
  // Comes first because it can throw: a file with unknown factors must leave the boxes, the list
  // and the preferences as they were.
  const slab::calc::LoadFactors factors = FactorsOfRow(row, file);
  const int entry = row.model.empty() ? -1 : slab::catalogue::FindListedModel(catalogue_, row.model);
  // As `slabcalc batch` fills the boxes: the design-time texts, the model's
  // deck texts, then what the row gives.
  slab::calc::BoxTexts texts = slab::calc::kDesignTimeTexts;
  if (const auto deck_texts =
          entry >= 0 ? slab::catalogue::ModelBoxTexts(catalogue_, entry, form_.separator()) : std::nullopt) {
    slab::catalogue::ApplyDeckTexts(*deck_texts, texts, [](slab::calc::Input) { return false; });
  }
  texts = slab::design::RowTexts(row, std::move(texts));
  for (std::size_t i = 0; i < slab::calc::kInputCount; ++i)
    view_.SetBoxText(static_cast<slab::calc::Input>(i), texts[i]);
  // A list left on another model would have the next sheet name it.
  view_.SelectModel(entry);
  // This also stores the factors for the next run, so opening a file changes the remembered
  // choice.
  form_.ChooseLoadFactors(factors);
  // A row with no title at all keeps the remembered one; a row with any field filled replaces the
  // whole block, its empty fields included.
  if (row.title != slab::design::TitleBlock{}) RememberTitleBlock(preferences_, row.title);
  // Thrown last on purpose: the row's texts, factors and title are already in place, and the
  // message only reports that the model could not be selected.
  if (!row.model.empty() && entry < 0) {
    throw slab::calc::SlabError("The catalogue lists no model named \"" + row.model + "\"; no model is selected");
  }
}

void DocumentCommands::Run(const std::function<void()>& command) {
  if (const auto message = HandlerFailure(command))
    view_.ShowErrorBox(kApplicationTitle, slab::calc::ErrorBoxText(*message));
}

}  // namespace slab::form
