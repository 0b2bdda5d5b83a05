#pragma once
#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "deck_catalogue/catalogue_view.h"
#include "deck_catalogue/deck_catalogue.h"
#include "slab_calc/decimal_separator.h"
#include "win32/control_table.h"
#include "win32/edit_report.h"
#include "win32/wic_picture.h"

namespace win32ui {

// The one window of the program, drawn with native controls. It only draws
// and routes events: the calculation and the catalogue do the work.
class MainWindow final : private deck::CatalogueView {
 public:
  // Creates the window, hidden, with every control at its design-time value
  // and scaled to the screen's resolution, then runs FormCreate. The
  // catalogue and the decimal symbol belong to the application.
  MainWindow(deck::DeckCatalogue& catalogue, slab::DecimalSeparator& separator);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Runs FormShow, then shows and activates the window; the report area
  // takes the focus.
  void Show(int show_command);

  HWND handle() const { return window_; }
  HWND Control(std::wstring_view name) const;
  UINT dpi() const { return dpi_; }

  void Button1Click();
  void Button2Click();
  void ComboBox1Change();
  void FormCreate();
  void Image2Click();
  void FormShow();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void OnCommand(int id, int code);
  void OnDpiChanged(UINT dpi, const RECT& suggested);

  // window_controls.cpp
  void CreateControls();
  void PlaceControls();
  void FitModelListHeight();
  void DrawControl(const DRAWITEMSTRUCT& item) const;
  int Scale(int pixels) const;

  // Runs a handler through the error display, with the report area brought
  // up to date before any error box appears.
  void Run(const std::function<void()>& handler);
  HWND InputBox(slab::Input input) const;

  // What the catalogue writes in the window.
  slab::Report& ReportArea() override { return *report_; }
  void ClearModelList() override;
  void AddModel(std::string_view name_bytes) override;
  void SelectModel(int index) override;
  int SelectedModel() const override;
  void SetBoxText(slab::Input box, std::string_view text) override;

  deck::DeckCatalogue& catalogue_;
  slab::DecimalSeparator& separator_;
  HWND window_ = nullptr;
  std::array<HWND, kControlCount> controls_{};
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  HFONT font_ = nullptr;
  Picture section_;
  Picture banner_;
  std::unique_ptr<EditReport> report_;
  HWND focus_ = nullptr;  // restored when the window is activated again
};

// Opens a web address with the shell's default action. Tests replace it to
// record the address instead of starting a browser.
using OpenAddressFunction = std::function<void(HWND owner, std::wstring_view address)>;
OpenAddressFunction SetOpenAddressFunction(OpenAddressFunction open);

}  // namespace win32ui
