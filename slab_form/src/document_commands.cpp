#include "slab_form/document_commands.h"

#include <utility>

#include "slab_sheet/html_sheet.h"
#include "slab_sheet/program_identity.h"
#include "slab_sheet/saved_inputs.h"
#include "slab_catalogue/deck_model.h"
#include "slab_catalogue/display_name.h"
#include "slab_calc/ascii_lower.h"
#include "slab_calc/slab_error.h"
#include "slab_form/form_layout.h"
#include "slab_form/handler_failure.h"
#include "slab_os/file_replace.h"

namespace slab::form {
namespace {

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && slab::calc::AsciiLower(s.substr(s.size() - tail.size())) == tail;
}

std::string_view Extension(SheetType type) { return type == SheetType::Pdf ? ".pdf" : ".html"; }

}  // namespace

std::string SuggestedFileName(std::string_view model, std::string_view date, std::string_view extension) {
  std::string name = model.empty() ? std::string("计算书") : std::string(model);
  for (char& c : name) {
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 0x20) {
      c = '_';
    }
  }
  return name + "_" + std::string(date) + std::string(extension);
}

SheetTarget ResolveSheetTarget(const SheetTarget& chosen) {
  if (EndsWith(chosen.path, ".pdf")) return {chosen.path, SheetType::Pdf};
  if (EndsWith(chosen.path, ".html") || EndsWith(chosen.path, ".htm")) return {chosen.path, SheetType::Html};
  return {chosen.path + std::string(Extension(chosen.type)), chosen.type};
}

DocumentCommands::DocumentCommands(FormView& view, const slab::catalogue::DeckCatalogue& catalogue,
                                   const SlabForm& form, PdfWriter pdf, std::function<std::string()> today)
    : view_(view), catalogue_(catalogue), form_(form), pdf_(std::move(pdf)), today_(std::move(today)) {}

std::string DocumentCommands::AppliedModel() const {
  const int entry = view_.SelectedModel();
  // The list shows the catalogue's records from record 1 on.
  const auto record = static_cast<std::size_t>(entry) + 1;
  if (entry < 0 || record >= catalogue_.RecordCount()) return "";
  return slab::catalogue::DisplayName(catalogue_.ModelName(record));
}

slab::sheet::Sheet DocumentCommands::CurrentSheet() const {
  slab::sheet::SheetRequest request;
  request.texts = ReadBoxTexts(view_);
  request.separator = form_.separator();
  request.model = AppliedModel();
  request.date = today_();
  request.program = slab::sheet::ProgramName();
  request.version = slab::sheet::ProgramVersion();
  return slab::sheet::MakeSheet(request);
}

std::string DocumentCommands::Bytes(const slab::sheet::Sheet& s, SheetType type) const {
  return type == SheetType::Pdf && pdf_ ? pdf_(s) : slab::sheet::WriteHtml(s);
}

void DocumentCommands::SaveSheet(DocumentDialogs& dialogs) {
  Run([&] {
    // Calculated first: a slab that cannot be calculated asks for no file.
    const slab::sheet::Sheet s = CurrentSheet();
    const auto chosen =
        dialogs.ChooseSheetFile(SuggestedFileName(s.model, s.date, Extension(PreferredType())), static_cast<bool>(pdf_));
    if (!chosen) return;
    const SheetTarget target = ResolveSheetTarget(*chosen);
    if (auto failure = slab::os::WriteWholeFile(target.path, Bytes(s, target.type)))
      throw slab::calc::SlabError(*failure);
  });
}

void DocumentCommands::PrintSheet(DocumentDialogs& dialogs) {
  Run([&] {
    const slab::sheet::Sheet s = CurrentSheet();
    const SheetType type = PreferredType();
    dialogs.Print(Bytes(s, type), type, slab::sheet::kSheetTitle);
  });
}

void DocumentCommands::SaveInputs(DocumentDialogs& dialogs) {
  Run([&] {
    slab::sheet::SavedInputs saved;
    saved.texts = ReadBoxTexts(view_);
    saved.model = AppliedModel();
    const auto path = dialogs.ChooseInputsFileToSave(SuggestedFileName(saved.model, today_(), ".csv"));
    if (path) slab::sheet::SaveInputs(*path, saved);
  });
}

void DocumentCommands::OpenInputs(DocumentDialogs& dialogs) {
  Run([&] {
    const auto path = dialogs.ChooseInputsFileToOpen();
    if (!path) return;
    // Read and checked whole before anything in the window changes.
    const slab::design::BatchRow row = slab::sheet::OpenInputs(*path);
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
    if (entry >= 0) view_.SelectModel(entry);
  });
}

void DocumentCommands::Run(const std::function<void()>& command) {
  if (const auto message = HandlerFailure(command))
    view_.ShowErrorBox(kApplicationTitle, slab::calc::ErrorBoxText(*message));
}

}  // namespace slab::form
