#pragma once
#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "slab_catalogue/deck_catalogue.h"
#include "slab_calc/decimal_separator.h"
#include "slab_form/document_commands.h"
#include "slab_form/form_view.h"
#include "slab_form/preferences.h"
#include "slab_form/slab_form.h"
#include "win32/control_table.h"
#include "win32/wic_picture.h"

namespace slab::win32 {

// The one window of the program, drawn with native controls. It only draws
// and routes events: the window's behaviour (SlabForm) decides the rest.
class MainWindow final : private slab::form::FormView {
 public:
  // Creates the window, hidden, with every control at its design-time value
  // and scaled to the screen's resolution; then the behaviour's start-up
  // (the first catalogue load) runs. The catalogue and the preferences
  // belong to the application.
  MainWindow(slab::catalogue::DeckCatalogue& catalogue, slab::calc::DecimalSeparator separator,
             slab::form::Preferences& preferences);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // The second catalogue load, then the window appears and is activated;
  // the report area takes the focus.
  void Show(int show_command);

  HWND handle() const { return window_; }
  // The control with an object name (Memo1, Edit7 ...), as tests find it;
  // nullptr when none has it.
  HWND Control(std::wstring_view name) const;
  // The load factors the menu shows checked.
  slab::calc::LoadFactors load_factors() const { return form_->load_factors(); }

  // Tests answer the document commands' dialogs themselves.
  void SetDocumentDialogs(std::unique_ptr<slab::form::DocumentDialogs> dialogs) { dialogs_ = std::move(dialogs); }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void OnCommand(int id, int code);
  HWND Control(ControlRole role) const { return controls_[ControlIndex(role)]; }
  HWND Box(slab::calc::Input input) const { return controls_[BoxIndex(input)]; }
  // The report area's menu entries and their shortcuts; false for other ids.
  bool RunDocumentCommand(int id);
  void OnActivate(bool active);
  void OnDpiChanged(UINT dpi, const RECT& suggested);

  // window_controls.cpp
  void CreateControls();
  void PlaceControls();
  void FitModelListHeight();
  void DrawControl(const DRAWITEMSTRUCT& item) const;
  int Scale(int pixels) const;

  // The screen as the behaviour sees it (window_view.cpp).
  std::string BoxText(slab::calc::Input box) const override;
  void SetBoxText(slab::calc::Input box, std::string_view text) override;
  void ClearModelList() override;
  void AddModels(const std::vector<std::string>& names) override;
  void SelectModel(int index) override;
  int SelectedModel() const override;
  void ClearReportArea() override;
  void AppendReportLines(std::string_view lines) override;
  void FocusReportArea() override;
  void ShowErrorBox(std::string_view caption, std::string_view text) override;
  void OpenMakerPage() override;

  HWND window_ = nullptr;
  std::array<HWND, kControlCount> controls_{};
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  HFONT font_ = nullptr;
  Picture section_;
  Picture banner_;
  HWND focus_ = nullptr;  // restored when the window is activated again
  std::unique_ptr<slab::form::SlabForm> form_;
  std::unique_ptr<slab::form::DocumentCommands> documents_;
  std::unique_ptr<slab::form::DocumentDialogs> dialogs_;
};

// Opens a web address with the shell's default action. Tests replace it to
// record the address instead of starting a browser.
using OpenAddressFunction = std::function<void(HWND owner, std::wstring_view address)>;
OpenAddressFunction SetOpenAddressFunction(OpenAddressFunction open);
void OpenAddress(HWND owner, std::wstring_view address);

}  // namespace slab::win32
