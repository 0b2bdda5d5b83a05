#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "slab_catalogue/deck_catalogue.h"
#include "slab_calc/decimal_separator.h"
#include "win32/error_box.h"
#include "win32/main_window.h"
#include "win32/registry_preferences.h"

// The registry key the tests' windows keep their preferences under, emptied
// before and after each test, so the user's own stay untouched.
inline constexpr std::wstring_view kTestPreferencesKey = L"Software\\comb_slab_tests";

// The window class a control was created with ("Edit", "Button").
inline std::wstring ClassOf(HWND control) {
  wchar_t name[64] = {};
  GetClassNameW(control, name, 64);
  return name;
}

// Where a control sits in the window's client area, as the layout places it.
inline RECT ClientRectOf(HWND control, HWND window) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Runs each test in a fresh working folder with error boxes recorded instead
// of shown. A box the test did not announce with ExpectErrorBoxes fails the
// test at once, so nothing can block on a modal dialog.
class Win32WindowTest : public ::testing::Test {
 protected:
  struct Box {
    std::wstring caption;
    std::wstring text;
  };

  void SetUp() override;
  void TearDown() override;

  void ExpectErrorBoxes(int count) { allowed_boxes_ = static_cast<int>(boxes_.size()) + count; }
  void CopySampleCatalogue() const;
  std::filesystem::path Folder() const { return folder_; }

  // Creates the window (FormCreate) and shows it (FormShow).
  slab::win32::MainWindow& Start();
  // Handles every message waiting, as the program's message loop does.
  void Pump() const;

  HWND Control(const wchar_t* name) const { return window_->Control(name); }
  static std::wstring Text(HWND control);
  void SetText(const wchar_t* name, const wchar_t* text) const { SetWindowTextW(Control(name), text); }
  // The notifications a user's click or choice sends.
  void Click(const wchar_t* name) const;
  void ChooseModel(int index) const;
  // Lets `show` put up the system's own message box instead of the recorded
  // one, answers it as a user pressing Enter does (its OK button) and returns
  // the text the box showed; empty when no box came.
  static std::wstring AnswerRealBox(const std::function<void()>& show);
  // The fourteen box texts, Edit1 to Edit14.
  std::vector<std::wstring> BoxTexts() const;
  // What the core writes for the window's current box texts, CR LF between
  // lines; a test that changes the regional symbol passes the new one.
  std::wstring CoreReport(std::string_view separator = ".") const;

  std::filesystem::path folder_;
  std::filesystem::path old_folder_;
  slab::win32::ErrorBoxFunction previous_box_;
  slab::win32::OpenAddressFunction previous_opener_;
  std::vector<Box> boxes_;
  std::vector<std::wstring> opened_;
  int allowed_boxes_ = 0;
  slab::catalogue::DeckCatalogue catalogue_;
  slab::calc::DecimalSeparator separator_;
  slab::win32::RegistryPreferences preferences_{kTestPreferencesKey};
  std::unique_ptr<slab::win32::MainWindow> window_;
};
