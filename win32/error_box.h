#pragma once
#include <exception>
#include <functional>
#include <new>
#include <string_view>

namespace win32ui {

// Shows one error to the user. The default is a task-modal MessageBoxW with
// the error icon and one OK button; tests replace it to record the messages
// instead of blocking.
using ErrorBoxFunction = std::function<void(std::wstring_view caption, std::wstring_view text)>;

// Returns the previous function, so a test can put it back. An empty
// function restores the message box.
ErrorBoxFunction SetErrorBoxFunction(ErrorBoxFunction show);

void ShowErrorBox(std::wstring_view caption, std::wstring_view text);

// Shows what escaped a message's handling (a failure outside the window's
// behaviour, which reports its own errors) in the error box.
void ShowEscapedError(const char* message);

// Runs one message's handling so that nothing it throws unwinds through the
// system's code that called the window procedure: the error is shown in the
// box and the message counts as handled.
template <class Handling>
void RunGuarded(Handling&& handling) noexcept {
  try {
    try {
      handling();
    } catch (const std::bad_alloc&) {
      ShowEscapedError("Out of memory");
    } catch (const std::exception& e) {
      ShowEscapedError(e.what());
    }
  } catch (...) {
    // Not even the box could be shown; the message stays unanswered.
  }
}

}  // namespace win32ui
