// comb_slab.exe itself, started as the user starts it: in a folder with the
// sample catalogue it shows its window without a box; without one it shows
// the two error boxes first, then the window with the design-time texts.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cwchar>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "slab_form/form_layout.h"
#include "win32/application_texts.h"
#include "win32/control_table.h"
#include "slab_os/utf16.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;

// Asks the control's own process for its text.
std::wstring TextOf(HWND window) {
  // GetWindowText cannot read a control of another process, so the messages are sent directly. The
  // length leaves out the closing NUL but WM_GETTEXT's buffer size includes it: for "56" the
  // length is 2, the buffer 3, and the 2 characters copied set the final size.
  const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

// A started comb_slab.exe, ended when the test ends.
class Program {
 public:
  explicit Program(const fs::path& folder) {
    // CreateProcessW may write into its command line, so it gets a buffer of its own rather than a
    // literal.
    std::wstring command = L"comb_slab.exe";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The folder becomes the working directory of the new process, which is how a test decides
    // whether a catalogue is found.
    started_ = CreateProcessW(fs::path(COMB_SLAB_EXE).wstring().c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                              nullptr, folder.wstring().c_str(), &startup, &info_);
  }
  ~Program() {
    if (!started_) return;
    // A program still running after 5 s is ended by force, so a failed test leaves no window
    // behind to disturb the next one.
    if (WaitForSingleObject(info_.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(info_.hProcess, 1);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  bool started() const { return started_; }

  // The first visible top-level window of the program of `window_class`,
  // waited for up to 20 s; nullptr when none came.
  HWND WaitForWindow(const wchar_t* window_class) const {
    // The window appears some time after CreateProcessW returns, so it is polled for every 10 ms.
    // The steady clock keeps the limit right if the system time is changed.
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20); std::chrono::steady_clock::now() < end;) {
      if (HWND found = Find(window_class)) return found;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
  }

  HWND Find(const wchar_t* window_class) const {
    struct Search {
      DWORD process;
      const wchar_t* window_class;
      HWND found;
    } search{info_.dwProcessId, window_class, nullptr};
    // A callback for EnumWindows cannot capture, so the search travels through the LPARAM.
    // Returning FALSE stops at the first match and also makes EnumWindows itself return zero,
    // which is why only found is looked at.
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
          auto* s = reinterpret_cast<Search*>(context);
          DWORD process = 0;
          GetWindowThreadProcessId(window, &process);
          // The process check matters most for message boxes, whose class is shared by the dialogs
          // of other programs.
          if (process != s->process || !IsWindowVisible(window) || ClassOf(window) != s->window_class) return TRUE;
          s->found = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  DWORD ExitCodeAfterClosing(HWND window) const {
    // Posted, not sent, so a program that hangs while closing cannot hang the test as well.
    PostMessageW(window, WM_CLOSE, 0, 0);
    // STILL_ACTIVE is not 0, so a program that does not end within 10 s fails a test that expects
    // exit code 0.
    if (WaitForSingleObject(info_.hProcess, 10000) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
  }

 private:
  PROCESS_INFORMATION info_{};
  bool started_ = false;
};

class ProgramStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Test name and process id keep tests that run side by side out of each other's folders.
    folder_ = fs::temp_directory_path() /
              (std::wstring(L"slab_start_") +
               slab::os::WideFromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()) + L"_" +
               std::to_wstring(GetCurrentProcessId()));
    // Process ids are reused, so a folder left by an earlier run may carry the same name.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // A test's Program is a local and has ended by now, so it no longer holds the folder as its
    // working directory. A folder that still cannot be removed does not fail the test.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  HWND Box(HWND window, const wchar_t* name) const {
    return GetDlgItem(window, slab::win32::ControlId(name));
  }
  fs::path folder_;
};

// The system's window class for dialogs, message boxes included.
constexpr const wchar_t* kMessageBoxClass = L"#32770";

TEST_F(ProgramStartTest, WithTheSampleCatalogueTheWindowComesWithoutABox) {
  fs::copy_file(SLAB_SAMPLE_CATALOGUE, folder_ / "SECTION.TXT");
  Program program(folder_);
  ASSERT_TRUE(program.started());
  const HWND window = program.WaitForWindow(slab::win32::kWindowClass.data());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TextOf(window), slab::os::WideFromUtf8(slab::form::kWindowCaption));
  RECT client{};
  // A client rectangle starts at 0, 0, so right and bottom are its width and height.
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 1041);
  EXPECT_EQ(client.bottom, 569);
  EXPECT_EQ(program.Find(kMessageBoxClass), nullptr);
  // 1.2 is the design-time text, so any other value shows that the model was applied. The sample's
  // first model must therefore not have a TK of 1.2.
  EXPECT_NE(TextOf(Box(window, L"Edit6")), L"1.2");  // the first model's TK
  EXPECT_EQ(program.ExitCodeAfterClosing(window), 0u);
}

TEST_F(ProgramStartTest, WithoutACatalogueTwoBoxesComeFirstThenTheDesignTimeWindow) {
  Program program(folder_);
  ASSERT_TRUE(program.started());
  const std::wstring opening = L"Cannot open file \"" + (folder_ / "SECTION.TXT").wstring() + L"\". ";
  for (int box = 1; box <= 2; ++box) {
    SCOPED_TRACE(box);
    // A message box holds the program until it is answered, so the second box comes only after the
    // OK at the end of the first round.
    const HWND dialog = program.WaitForWindow(kMessageBoxClass);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog), slab::os::WideFromUtf8(slab::form::kApplicationTitle));
    const std::wstring text = TextOf(GetDlgItem(dialog, 0xFFFF));  // the message box's text
    EXPECT_EQ(text.substr(0, opening.size()), opening) << slab::os::Utf8FromWide(text);
    EXPECT_EQ(text.back(), L'.');
    int buttons = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (ClassOf(child) == L"Button" && IsWindowVisible(child)) ++buttons;
    }
    EXPECT_EQ(buttons, 1);
    ASSERT_NE(GetDlgItem(dialog, IDOK), nullptr);
    // The same message a click on OK sends to its dialog.
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    // Waits up to 5 s for the box to go. Otherwise the next round could find this box again and
    // take it for the second.
    for (int i = 0; i < 500 && IsWindow(dialog); ++i) Sleep(10);
  }
  const HWND window = program.WaitForWindow(slab::win32::kWindowClass.data());
  ASSERT_NE(window, nullptr);
  const wchar_t* const design[][2] = {{L"Edit1", L"56"}, {L"Edit5", L"80"}, {L"Edit6", L"1.2"},
                                      {L"Edit14", L"0"}, {L"Edit13", L"28000"}};
  for (const auto& [name, text] : design) EXPECT_EQ(TextOf(Box(window, name)), text);
  EXPECT_EQ(SendMessageW(Box(window, L"ComboBox1"), CB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(program.Find(kMessageBoxClass), nullptr);
  EXPECT_EQ(program.ExitCodeAfterClosing(window), 0u);
}

}  // namespace
