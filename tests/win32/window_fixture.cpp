/*
 * Gives each window test a folder, registry key and window of its own, and drives that window
 * through messages as a user would. SetUp puts recorders in place of the error box and of the
 * function that opens addresses, Start then creates the window, and TearDown undoes it all in an
 * order that matters. The recorders fill boxes_ and opened_, which the tests read afterwards.
 * AnswerRealBox is the exception: it lets the system's box appear and answers it from a second
 * thread. CoreReport calculates from the same box texts without the window, for comparison with
 * what the window shows.
 */
#include "window_fixture.h"

#include <atomic>
#include <thread>

#include "slab_calc/calculate_slab.h"
#include "slab_calc/report.h"
#include "win32/message_loop.h"
#include "slab_os/utf16.h"

void Win32WindowTest::SetUp() {
  RegDeleteTreeW(HKEY_CURRENT_USER, std::wstring(kTestPreferencesKey).c_str());
  old_folder_ = std::filesystem::current_path();
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite, test and process id make the name unique, so test programs running side by side do not
  // share a folder.
  folder_ = std::filesystem::temp_directory_path() /
            (std::string("slab_win32_") + test->test_suite_name() + "_" + test->name() + "_" +
             std::to_string(GetCurrentProcessId()));
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  std::filesystem::current_path(folder_);
  previous_box_ = slab::win32::SetErrorBoxFunction([this](std::wstring_view caption, std::wstring_view text) {
    boxes_.push_back({std::wstring(caption), std::wstring(text)});
    // The box is recorded first, so the count includes it: with none allowed, the first one
    // already fails. The failure does not stop the test.
    if (static_cast<int>(boxes_.size()) > allowed_boxes_) {
      ADD_FAILURE() << "unexpected error box: " << slab::os::Utf8FromWide(text);
    }
  });
  previous_opener_ = slab::win32::SetOpenAddressFunction(
      [this](HWND, std::wstring_view address) { opened_.emplace_back(address); });
}

void Win32WindowTest::TearDown() {
  // The window goes first, while the recorders are still in place, and Pump then clears the
  // messages it left, its WM_QUIT among them.
  window_.reset();
  Pump();
  slab::win32::SetErrorBoxFunction(previous_box_);
  slab::win32::SetOpenAddressFunction(previous_opener_);
  // Windows does not remove a folder that is a process's current one, so the old folder comes back
  // before the removal.
  std::filesystem::current_path(old_folder_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
  RegDeleteTreeW(HKEY_CURRENT_USER, std::wstring(kTestPreferencesKey).c_str());
  EXPECT_EQ(static_cast<int>(boxes_.size()), allowed_boxes_) << "error boxes announced but not shown";
}

void Win32WindowTest::CopySampleCatalogue() const {
  // Copied before Start; the tests that leave it out announce two error boxes.
  std::filesystem::copy_file(SLAB_SAMPLE_CATALOGUE, folder_ / "SECTION.TXT");
}

slab::win32::MainWindow& Win32WindowTest::Start() {
  window_ = std::make_unique<slab::win32::MainWindow>(catalogue_, separator_, preferences_);
  window_->Show(SW_SHOWNORMAL);
  Pump();
  return *window_;
}

void Win32WindowTest::Pump() const {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // Skipped and not obeyed, so that messages behind it are still handled and a later window does
    // not meet it.
    if (message.message == WM_QUIT) continue;  // the window posts it when destroyed
    // TearDown pumps after the window is gone, hence the null handle.
    slab::win32::DispatchWindowMessage(window_ ? window_->handle() : nullptr, message);
  }
}

std::wstring Win32WindowTest::Text(HWND control) {
  // One more than the length, for the terminator that GetWindowTextW writes; the resize then cuts
  // the string to the count it returns.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

namespace {

// The message box the thread `thread` shows, once it is there.
HWND MessageBoxOfThread(DWORD thread) {
  HWND found = nullptr;
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM result) -> BOOL {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        // #32770 is the class of dialogs and message boxes alike. Returning TRUE goes on to the
        // next window, FALSE ends the search.
        if (std::wstring_view(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

std::wstring Win32WindowTest::AnswerRealBox(const std::function<void()>& show) {
  const slab::win32::ErrorBoxFunction recorder = slab::win32::SetErrorBoxFunction({});
  // Read here because the lambda below runs on another thread, where the call would give that
  // thread's id.
  const DWORD shower = GetCurrentThreadId();
  std::wstring shown;
  std::atomic<bool> done = false;
  // show() does not return while the box is open, so the answer has to come from a second thread.
  std::thread user([&] {
    // At most 1000 tries 10 ms apart, about ten seconds; `done` ends the wait early when show()
    // returns without a box.
    for (int i = 0; i < 1000 && !done; ++i) {
      if (const HWND box = MessageBoxOfThread(shower)) {
        shown = Text(GetDlgItem(box, 0xFFFF));  // the message box's text
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return;
      }
      Sleep(10);
    }
  });
  show();
  done = true;
  // `shown` is written by the other thread, so it may be read only after the join.
  user.join();
  slab::win32::SetErrorBoxFunction(recorder);
  return shown;
}

void Win32WindowTest::Click(const wchar_t* name) const {
  const HWND control = Control(name);
  const bool picture = GetWindowLongPtrW(control, GWL_STYLE) & SS_NOTIFY;
  SendMessageW(window_->handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), picture ? STN_CLICKED : BN_CLICKED),
               reinterpret_cast<LPARAM>(control));
}

void Win32WindowTest::ChooseModel(int index) const {
  const HWND list = Control(L"ComboBox1");
  // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE a user's choice causes is sent
  // separately.
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageW(window_->handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

std::vector<std::wstring> Win32WindowTest::BoxTexts() const {
  std::vector<std::wstring> texts;
  for (int i = 1; i <= 14; ++i) texts.push_back(Text(Control((L"Edit" + std::to_wstring(i)).c_str())));
  return texts;
}

std::wstring Win32WindowTest::CoreReport(std::string_view separator) const {
  slab::calc::BoxTexts texts;
  const std::vector<std::wstring> boxes = BoxTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = slab::os::Utf8FromWide(boxes[i]);
  slab::calc::StringListReport report;
  slab::calc::CalculateSlab(texts, report, slab::calc::DecimalSeparator(separator));
  const auto lines = report.lines();
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Between lines only: the lines a and b give a, CR LF, b, with nothing after the last.
    if (i > 0) joined += "\r\n";
    joined += lines[i];
  }
  return slab::os::WideFromUtf8(joined);
}
