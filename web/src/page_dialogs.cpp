#include "page_dialogs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "page_bridge.h"
#include "slab_calc/slab_error.h"

namespace slab::web {
namespace {

constexpr std::string_view kTitleBlockCaption = "计算书标题栏";

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string MediaType(std::string_view name) {
  if (EndsWith(name, ".csv")) return "text/csv;charset=utf-8";
  return "text/html;charset=utf-8";
}

// A picked file's name within the inbox: the browser gives a bare name, but
// nothing of it may reach outside the folder.
std::string BareName(std::string name) {
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  if (name.empty() || name == "." || name == "..") name = "_" + name;
  return name;
}

}  // namespace

PageDialogs::PageDialogs(std::string inbox, std::string outbox) : inbox_(std::move(inbox)), outbox_(std::move(outbox)) {
  std::filesystem::create_directories(inbox_);
  std::filesystem::create_directories(outbox_);
}

std::optional<slab::design::TitleBlock> PageDialogs::EditTitleBlock(const slab::design::TitleBlock& last) {
  std::vector<std::string> labels;
  std::vector<std::string> texts;
  for (const slab::design::TitleField& field : slab::design::kTitleFields) {
    labels.emplace_back(field.label);
    texts.push_back(last.*field.member);
  }
  const auto answer = EditFields(kTitleBlockCaption, labels, texts);
  if (!answer) return std::nullopt;
  slab::design::TitleBlock title;
  for (std::size_t i = 0; i < slab::design::kTitleFields.size(); ++i) {
    title.*slab::design::kTitleFields[i].member = (*answer)[i];
  }
  return title;
}

std::string PageDialogs::OutboxPath(std::string_view name) {
  // One file at a time: what an earlier command left is gone.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(outbox_, ignored)) {
    std::filesystem::remove(entry.path(), ignored);
  }
  saving_ = outbox_ + "/" + BareName(std::string(name));
  return *saving_;
}

std::optional<slab::form::SheetTarget> PageDialogs::ChooseSheetFile(std::string_view suggested, bool) {
  return slab::form::SheetTarget{OutboxPath(suggested), slab::form::SheetType::Html};
}

std::optional<std::string> PageDialogs::ChooseInputsFileToSave(std::string_view suggested) {
  return OutboxPath(suggested);
}

std::optional<std::string> PageDialogs::ChooseInputsFileToOpen() {
  std::filesystem::current_path(inbox_);
  const auto picked = PickFile(".csv,text/csv");
  if (!picked) return std::nullopt;
  // Named as the user knows it: the inbox is the working folder.
  const std::string path = BareName(picked->name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(picked->bytes.data(), static_cast<std::streamsize>(picked->bytes.size()));
  if (!out.flush()) throw slab::calc::SlabError("Out of memory");
  return path;
}

// The browser never replaces a download: it asks, or keeps both.
bool PageDialogs::ConfirmReplace(std::string_view) { return true; }

void PageDialogs::Print(std::string_view document, slab::form::SheetType, std::string_view title) {
  PrintDocument(document, title);
}

void PageDialogs::DeliverSaved() {
  if (!saving_) return;
  const std::string path = *saving_;
  saving_.reset();
  std::ifstream in(path, std::ios::binary);
  if (!in) return;  // the command stopped before writing, or was cancelled
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::string name = std::filesystem::path(path).filename().string();
  Download(name, bytes, MediaType(name));
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace slab::web
