#pragma once
// The program's calls into the page (page.js), one function each; texts are
// UTF-8. The calls that wait for the user (a box, a picked file) suspend the
// program until the page answers and must come only from an event's handler.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slab::web {

void SetPageTitle(std::string_view text);
void SetClientSize(int width, int height);
// kind: memo, button, edit, group, label, panel, image or combo.
void AddControl(std::string_view kind, std::string_view id, std::string_view parent_id, int left, int top, int width,
                int height, std::string_view text, int tab_index, int bevels);
// fill: stretched over the control; else at its own size in the top-left corner.
void SetImage(std::string_view id, std::string_view bytes, std::string_view type, bool fill);
void CloseTabRing(std::string_view first_id, std::string_view last_id);
// A click on `id` runs the exported handler named `handler`.
void ConnectClick(std::string_view id, std::string_view handler);
void AddMenuCommand(std::string_view id, std::string_view text, std::string_view keys, std::string_view handler);
void AddLoadFactorEntry(std::string_view id, std::string_view text, int index);
void ShowPage();

std::string BoxText(std::string_view id);
void SetBoxText(std::string_view id, std::string_view text);
void ClearModels();
void AddModels(const std::vector<std::string>& names);
void SelectModel(int index);
int SelectedModel();
void ClearReport();
void AppendReport(std::string_view lines);
void FocusReport();

// Waits until the box is dismissed.
void ErrorBox(std::string_view caption, std::string_view text);
// The texts as the user leaves them; nothing on Cancel.
std::optional<std::vector<std::string>> EditFields(std::string_view caption, const std::vector<std::string>& labels,
                                                   const std::vector<std::string>& texts);
struct PickedFile {
  std::string name;
  std::string bytes;
};
// The file the user picks; nothing when cancelled.
std::optional<PickedFile> PickFile(std::string_view accept);
void Download(std::string_view name, std::string_view bytes, std::string_view type);
void PrintDocument(std::string_view html, std::string_view title);
void OpenAddress(std::string_view address);

std::string BrowserDecimalSymbol();
std::optional<std::string> LoadStored(std::string_view key);
void Store(std::string_view key, std::string_view text);
// Any bytes (a file), kept the same way.
std::optional<std::string> LoadStoredBytes(std::string_view key);
void StoreBytes(std::string_view key, std::string_view bytes);

}  // namespace slab::web
