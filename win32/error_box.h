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

// Runs one event handler to completion. Whatever it throws ends the handler
// at that point and is shown in the error box; nothing crosses the message
// loop, and what the handler changed before the failure stays changed.
void RunHandler(const std::function<void()>& handler);

}  // namespace win32ui
