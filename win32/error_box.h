#pragma once
#include <functional>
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

// Runs one message's handling so that nothing it throws unwinds through the
// system's code that called the window procedure: the error is shown in the
// box and the message counts as handled.
void RunGuarded(const std::function<void()>& handling);

}  // namespace win32ui
