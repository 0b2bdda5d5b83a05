// The page's program: the window's behaviour (slab_form) over the page's
// controls. main() builds the window and starts it as the desktop window
// starts; after that every user event arrives through one of the exported
// handlers below, one at a time, and may wait inside for a box the user
// answers.
#include <emscripten.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "page_bridge.h"
#include "page_dialogs.h"
#include "page_layout.h"
#include "page_view.h"
#include "slab_calc/load_factors.h"
#include "slab_catalogue/deck_catalogue.h"
#include "slab_form/document_commands.h"
#include "slab_form/form_layout.h"
#include "slab_form/slab_form.h"
#include "slab_sheet/sheet_date.h"
#include "storage_preferences.h"

namespace {

// The catalogue the window loads: the sample built into the program, or the
// one the user picked last, kept in the browser.
constexpr const char* kSampleCatalogue = "/sample/SECTION.TXT";
constexpr const char* kCatalogueFile = "/catalogue/SECTION.TXT";
constexpr std::string_view kPickedCatalogueKey = "catalogue";

struct Page {
  slab::web::PageView view;
  slab::web::StoragePreferences preferences;
  slab::catalogue::DeckCatalogue catalogue;
  slab::form::SlabForm form;
  slab::form::DocumentCommands commands;
  slab::web::PageDialogs dialogs{"/home/web_user", "/outbox"};

  explicit Page(slab::calc::DecimalSeparator separator)
      : form(view, catalogue, std::move(separator), preferences, kCatalogueFile),
        commands(view, catalogue, form, preferences, {}, slab::sheet::TodaysSheetDate) {}
};

Page* page = nullptr;

// The browser's symbol when the program can read numbers with it, else ".".
slab::calc::DecimalSeparator BrowserSeparator() {
  try {
    return slab::calc::DecimalSeparator(slab::web::BrowserDecimalSymbol());
  } catch (const std::invalid_argument&) {
    return {};
  }
}

void WriteFile(const char* path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void PlaceCatalogue() {
  std::filesystem::create_directories(std::filesystem::path(kCatalogueFile).parent_path());
  if (const auto picked = slab::web::LoadStoredBytes(kPickedCatalogueKey)) {
    WriteFile(kCatalogueFile, *picked);
  } else {
    std::filesystem::copy_file(kSampleCatalogue, kCatalogueFile, std::filesystem::copy_options::overwrite_existing);
  }
}

void AddDocumentCommands() {
  slab::web::AddMenuCommand("SaveSheetAction", "保存计算书…", "Ctrl+S", "web_save_sheet");
  slab::web::AddMenuCommand("PrintSheetAction", "打印计算书…", "Ctrl+P", "web_print_sheet");
  slab::web::AddMenuCommand("SaveInputsAction", "保存输入…", "Ctrl+Shift+S", "web_save_inputs");
  slab::web::AddMenuCommand("OpenInputsAction", "打开输入…", "Ctrl+O", "web_open_inputs");
  slab::web::AddMenuCommand("OpenCatalogueAction", "打开型号表…", "", "web_open_catalogue");
  for (std::size_t i = 0; i < slab::calc::kLoadFactorSets.size(); ++i) {
    const slab::calc::LoadFactorSet& set = slab::calc::kLoadFactorSets[i];
    std::string id = "LoadFactors" + std::string(set.key) + "Action";
    id[11] = static_cast<char>(id[11] - 'a' + 'A');  // "LoadFactorsGb55001Action", as the desktop names it
    slab::web::AddLoadFactorEntry(id, slab::calc::LoadFactorsChoiceText(set.id), static_cast<int>(i));
  }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_calculate() { page->form.Calculate(); }
EMSCRIPTEN_KEEPALIVE void web_load() { page->form.LoadCatalogue(); }
EMSCRIPTEN_KEEPALIVE void web_pick_model() { page->form.ApplyPickedModel(); }
EMSCRIPTEN_KEEPALIVE void web_banner() { page->form.OpenMakerPage(); }

EMSCRIPTEN_KEEPALIVE void web_save_sheet() {
  page->commands.SaveSheet(page->dialogs);
  page->dialogs.DeliverSaved();
}
EMSCRIPTEN_KEEPALIVE void web_print_sheet() { page->commands.PrintSheet(page->dialogs); }
EMSCRIPTEN_KEEPALIVE void web_save_inputs() {
  page->commands.SaveInputs(page->dialogs);
  page->dialogs.DeliverSaved();
}
EMSCRIPTEN_KEEPALIVE void web_open_inputs() { page->commands.OpenInputs(page->dialogs); }

// 打开型号表…: the picked file becomes the catalogue, now and on the next
// visit, and is loaded as 载入表格 loads.
EMSCRIPTEN_KEEPALIVE void web_open_catalogue() {
  const auto picked = slab::web::PickFile(".txt,.TXT,text/plain");
  if (!picked) return;
  WriteFile(kCatalogueFile, picked->bytes);
  slab::web::StoreBytes(kPickedCatalogueKey, picked->bytes);
  page->form.LoadCatalogue();
}

EMSCRIPTEN_KEEPALIVE void web_choose_load_factors(int index) {
  page->form.ChooseLoadFactors(slab::calc::kLoadFactorSets.at(static_cast<std::size_t>(index)).id);
}
EMSCRIPTEN_KEEPALIVE int web_load_factors_chosen() { return static_cast<int>(page->form.load_factors()); }

EMSCRIPTEN_KEEPALIVE void web_regional_settings_changed() { page->form.RegionalSettingsChanged(BrowserSeparator()); }

}  // extern "C"

int main() {
  // Emscripten's C library starts with every permission masked, which would
  // leave each file written unreadable; a desktop session's usual mask.
  ::umask(022);
  slab::web::BuildWindow();
  AddDocumentCommands();
  using slab::form::ControlRole;
  using slab::form::LayoutOf;
  slab::web::ConnectClick(LayoutOf(ControlRole::CalculateButton).object_name, "web_calculate");
  slab::web::ConnectClick(LayoutOf(ControlRole::LoadButton).object_name, "web_load");
  slab::web::ConnectClick(LayoutOf(ControlRole::BannerPicture).object_name, "web_banner");
  PlaceCatalogue();
  page = new Page(BrowserSeparator());
  page->form.Created();
  page->form.AboutToShow();
  slab::web::ShowPage();
  return 0;
}
