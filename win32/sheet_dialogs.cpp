#include "win32/sheet_dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "slab_calc/slab_error.h"
#include "slab_os/file_replace.h"
#include "slab_form/form_layout.h"
#include "slab_os/utf16.h"
#include "win32/main_window.h"
#include "win32/title_block_dialog.h"

namespace slab::win32 {
namespace {

using namespace std::string_view_literals;

// The filters are pairs of a shown name and a pattern, each ended by a NUL.
constexpr std::wstring_view kHtmlFilter = L"HTML 文件 (*.html *.htm)\0*.html;*.htm\0"sv;
constexpr std::wstring_view kCsvFilter = L"CSV 文件 (*.csv)\0*.csv\0"sv;
constexpr std::wstring_view kAllFilesFilter = L"所有文件 (*)\0*.*\0"sv;

enum class FileDialog { Save, Open };

std::optional<std::string> ChooseFile(HWND owner, FileDialog kind, const wchar_t* title, std::wstring filters,
                                      const wchar_t* extension, std::string_view suggested) {
  filters.push_back(L'\0');
  std::wstring file = slab::os::WideFromUtf8(suggested);
  file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrTitle = title;
  dialog.lpstrDefExt = extension;
  // No OFN_OVERWRITEPROMPT: the system would ask about the name typed
  // ("SECTION.TXT"), while the commands write it with their extension added
  // ("SECTION.TXT.html"); they ask about that one (ConfirmReplace).
  dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | (kind == FileDialog::Open ? OFN_FILEMUSTEXIST : 0);
  const BOOL chosen = kind == FileDialog::Save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!chosen) return std::nullopt;
  return slab::os::Utf8FromWide(file.c_str());
}

}  // namespace

std::optional<slab::design::TitleBlock> SheetDialogs::EditTitleBlock(const slab::design::TitleBlock& last) {
  return slab::win32::EditTitleBlock(owner_, last);
}

std::optional<slab::form::SheetTarget> SheetDialogs::ChooseSheetFile(std::string_view suggested, bool) {
  const auto path =
      ChooseFile(owner_, FileDialog::Save, L"保存计算书", std::wstring(kHtmlFilter), L"html", suggested);
  if (!path) return std::nullopt;
  return slab::form::SheetTarget{*path, slab::form::SheetType::Html};
}

std::optional<std::string> SheetDialogs::ChooseInputsFileToSave(std::string_view suggested) {
  return ChooseFile(owner_, FileDialog::Save, L"保存输入", std::wstring(kCsvFilter), L"csv", suggested);
}

std::optional<std::string> SheetDialogs::ChooseInputsFileToOpen() {
  return ChooseFile(owner_, FileDialog::Open, L"打开输入", std::wstring(kCsvFilter) + std::wstring(kAllFilesFilter),
                    nullptr, "");
}

bool SheetDialogs::ConfirmReplace(std::string_view path) {
  const std::wstring caption = slab::os::WideFromUtf8(slab::form::kApplicationTitle);
  const std::wstring question = slab::os::WideFromUtf8(slab::form::ReplaceQuestion(path));
  return MessageBoxW(owner_, question.c_str(), caption.c_str(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

// The browser prints; the file stays for it to read after we return, and to
// read again while its page is open (reloading, printing once more), so it
// is not opened for deletion on close: the browser could not open it once we
// closed it, and would hold it in use. It goes when the window ends.
void SheetDialogs::Print(std::string_view document, slab::form::SheetType, std::string_view) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / (L"comb_slab_" + std::to_wstring(GetCurrentProcessId()) + L".html");
  printed_ = file.native();
  if (auto failure = slab::os::WriteWholeFile(slab::os::Utf8FromWide(file.native()), document)) {
    throw slab::calc::SlabError(*failure);
  }
  OpenAddress(owner_, file.native());
}

SheetDialogs::~SheetDialogs() {
  if (!printed_.empty()) DeleteFileW(printed_.c_str());
}

}  // namespace slab::win32
