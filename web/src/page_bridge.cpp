#include "page_bridge.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

struct FreeText {
  void operator()(char* p) const { std::free(p); }
};
using OwnedText = std::unique_ptr<char, FreeText>;

}  // namespace

// clang-format off
EM_JS(void, js_set_title, (const char* text), { SlabPage.setTitle(UTF8ToString(text)); });
EM_JS(void, js_set_client_size, (int w, int h), { SlabPage.setClientSize(w, h); });
EM_JS(void, js_add_control, (const char* kind, const char* id, const char* parent, int l, int t, int w, int h,
                             const char* text, int tab, int bevels), {
  SlabPage.addControl(UTF8ToString(kind), UTF8ToString(id), UTF8ToString(parent), l, t, w, h, UTF8ToString(text),
                      tab, bevels);
});
EM_JS(void, js_set_image, (const char* id, const char* bytes, int size, const char* type, int fill), {
  SlabPage.setImage(UTF8ToString(id), HEAPU8.slice(bytes, bytes + size), UTF8ToString(type), fill);
});
EM_JS(void, js_close_tab_ring, (const char* first, const char* last), {
  SlabPage.closeTabRing(UTF8ToString(first), UTF8ToString(last));
});
EM_JS(void, js_connect_click, (const char* id, const char* handler), {
  SlabPage.connect(UTF8ToString(id), UTF8ToString(handler));
});
EM_JS(void, js_add_menu_command, (const char* id, const char* text, const char* keys, const char* handler), {
  SlabPage.addMenuCommand(UTF8ToString(id), UTF8ToString(text), UTF8ToString(keys), UTF8ToString(handler));
});
EM_JS(void, js_add_load_factor_entry, (const char* id, const char* text, int index), {
  SlabPage.addLoadFactorEntry(UTF8ToString(id), UTF8ToString(text), index);
});
EM_JS(void, js_show_page, (), { SlabPage.show(); });
EM_JS(char*, js_box_text, (const char* id), { return allocateUTF8(SlabPage.boxText(UTF8ToString(id))); });
EM_JS(void, js_set_box_text, (const char* id, const char* text), {
  SlabPage.setBoxText(UTF8ToString(id), UTF8ToString(text));
});
EM_JS(void, js_clear_models, (), { SlabPage.clearModels(); });
EM_JS(void, js_add_model, (const char* name), { SlabPage.addModel(UTF8ToString(name)); });
EM_JS(void, js_select_model, (int index), { SlabPage.selectModel(index); });
EM_JS(int, js_selected_model, (), { return SlabPage.selectedModel(); });
EM_JS(void, js_clear_report, (), { SlabPage.clearReport(); });
EM_JS(void, js_append_report, (const char* lines), { SlabPage.appendReport(UTF8ToString(lines)); });
EM_JS(void, js_focus_report, (), { SlabPage.focusReport(); });
EM_ASYNC_JS(void, js_error_box, (const char* caption, const char* text), {
  await SlabPage.errorBox(UTF8ToString(caption), UTF8ToString(text));
});
EM_JS(void, js_add_field, (const char* label, const char* text), {
  SlabPage.addField(UTF8ToString(label), UTF8ToString(text));
});
EM_ASYNC_JS(int, js_edit_fields, (const char* caption), { return await SlabPage.editFields(UTF8ToString(caption)); });
EM_JS(char*, js_field_text, (int i), { return allocateUTF8(SlabPage.fieldText(i)); });
EM_ASYNC_JS(int, js_pick_file, (const char* accept, char** name, char** bytes), {
  var file = await SlabPage.pickFile(UTF8ToString(accept));
  if (file === null) return -1;
  var data = _malloc(file.bytes.length + 1);
  HEAPU8.set(file.bytes, data);
  HEAPU32[name >> 2] = allocateUTF8(file.name);
  HEAPU32[bytes >> 2] = data;
  return file.bytes.length;
});
EM_JS(void, js_download, (const char* name, const char* bytes, int size, const char* type), {
  SlabPage.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size), UTF8ToString(type));
});
EM_JS(void, js_print, (const char* html, int size, const char* title), {
  SlabPage.print(UTF8ToString(html, size), UTF8ToString(title));
});
EM_JS(void, js_open_address, (const char* address), { SlabPage.openAddress(UTF8ToString(address)); });
EM_JS(char*, js_decimal_symbol, (), { return allocateUTF8(SlabPage.decimalSymbol()); });
EM_JS(char*, js_load, (const char* key), {
  var text = SlabPage.load(UTF8ToString(key));
  return text === null ? 0 : allocateUTF8(text);
});
EM_JS(void, js_store, (const char* key, const char* text), { SlabPage.store(UTF8ToString(key), UTF8ToString(text)); });
EM_JS(int, js_load_bytes, (const char* key, char** bytes), {
  var data = SlabPage.loadBytes(UTF8ToString(key));
  if (data === null) return -1;
  var copy = _malloc(data.length + 1);
  HEAPU8.set(data, copy);
  HEAPU32[bytes >> 2] = copy;
  return data.length;
});
EM_JS(void, js_store_bytes, (const char* key, const char* bytes, int size), {
  SlabPage.storeBytes(UTF8ToString(key), HEAPU8.subarray(bytes, bytes + size));
});
// clang-format on

namespace slab::web {
namespace {

std::string Z(std::string_view s) { return std::string(s); }

std::string Taken(char* p) {
  OwnedText owned(p);
  return p != nullptr ? std::string(p) : std::string();
}

}  // namespace

void SetPageTitle(std::string_view text) { js_set_title(Z(text).c_str()); }
void SetClientSize(int width, int height) { js_set_client_size(width, height); }
void AddControl(std::string_view kind, std::string_view id, std::string_view parent_id, int left, int top, int width,
                int height, std::string_view text, int tab_index, int bevels) {
  js_add_control(Z(kind).c_str(), Z(id).c_str(), Z(parent_id).c_str(), left, top, width, height, Z(text).c_str(),
                 tab_index, bevels);
}
void SetImage(std::string_view id, std::string_view bytes, std::string_view type, bool fill) {
  js_set_image(Z(id).c_str(), bytes.data(), static_cast<int>(bytes.size()), Z(type).c_str(), fill ? 1 : 0);
}
void CloseTabRing(std::string_view first_id, std::string_view last_id) {
  js_close_tab_ring(Z(first_id).c_str(), Z(last_id).c_str());
}
void ConnectClick(std::string_view id, std::string_view handler) {
  js_connect_click(Z(id).c_str(), Z(handler).c_str());
}
void AddMenuCommand(std::string_view id, std::string_view text, std::string_view keys, std::string_view handler) {
  js_add_menu_command(Z(id).c_str(), Z(text).c_str(), Z(keys).c_str(), Z(handler).c_str());
}
void AddLoadFactorEntry(std::string_view id, std::string_view text, int index) {
  js_add_load_factor_entry(Z(id).c_str(), Z(text).c_str(), index);
}
void ShowPage() { js_show_page(); }

std::string BoxText(std::string_view id) { return Taken(js_box_text(Z(id).c_str())); }
void SetBoxText(std::string_view id, std::string_view text) { js_set_box_text(Z(id).c_str(), Z(text).c_str()); }
void ClearModels() { js_clear_models(); }
void AddModels(const std::vector<std::string>& names) {
  for (const std::string& name : names) js_add_model(name.c_str());
}
void SelectModel(int index) { js_select_model(index); }
int SelectedModel() { return js_selected_model(); }
void ClearReport() { js_clear_report(); }
void AppendReport(std::string_view lines) { js_append_report(Z(lines).c_str()); }
void FocusReport() { js_focus_report(); }

void ErrorBox(std::string_view caption, std::string_view text) { js_error_box(Z(caption).c_str(), Z(text).c_str()); }

std::optional<std::vector<std::string>> EditFields(std::string_view caption, const std::vector<std::string>& labels,
                                                   const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < labels.size(); ++i) js_add_field(labels[i].c_str(), texts[i].c_str());
  if (js_edit_fields(Z(caption).c_str()) == 0) return std::nullopt;
  std::vector<std::string> answer;
  for (std::size_t i = 0; i < labels.size(); ++i) answer.push_back(Taken(js_field_text(static_cast<int>(i))));
  return answer;
}

std::optional<PickedFile> PickFile(std::string_view accept) {
  char* name = nullptr;
  char* bytes = nullptr;
  const int size = js_pick_file(Z(accept).c_str(), &name, &bytes);
  if (size < 0) return std::nullopt;
  OwnedText owned_bytes(bytes);
  return PickedFile{Taken(name), std::string(bytes, static_cast<std::size_t>(size))};
}

void Download(std::string_view name, std::string_view bytes, std::string_view type) {
  js_download(Z(name).c_str(), bytes.data(), static_cast<int>(bytes.size()), Z(type).c_str());
}
void PrintDocument(std::string_view html, std::string_view title) {
  js_print(html.data(), static_cast<int>(html.size()), Z(title).c_str());
}
void OpenAddress(std::string_view address) { js_open_address(Z(address).c_str()); }

std::string BrowserDecimalSymbol() { return Taken(js_decimal_symbol()); }
std::optional<std::string> LoadStored(std::string_view key) {
  char* text = js_load(Z(key).c_str());
  if (text == nullptr) return std::nullopt;
  return Taken(text);
}
void Store(std::string_view key, std::string_view text) { js_store(Z(key).c_str(), Z(text).c_str()); }
std::optional<std::string> LoadStoredBytes(std::string_view key) {
  char* bytes = nullptr;
  const int size = js_load_bytes(Z(key).c_str(), &bytes);
  if (size < 0) return std::nullopt;
  OwnedText owned(bytes);
  return std::string(bytes, static_cast<std::size_t>(size));
}
void StoreBytes(std::string_view key, std::string_view bytes) {
  js_store_bytes(Z(key).c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace slab::web
