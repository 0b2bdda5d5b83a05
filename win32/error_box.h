#pragma once
#include <functional>
#include <string_view>

#include "slab_form/handler_failure.h"

namespace slab::win32 {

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
void ShowEscapedError(std::string_view message);

// Runs one message's handling so that nothing it throws unwinds through the
// system's code that called the window procedure: the error is shown in the
// box and the message counts as handled.
template <class Handling>
void RunGuarded(Handling&& handling) noexcept {
  try {
    // By reference: wrapping it allocates nothing, so the handling runs even
    // when memory is short.
    if (const auto failure = slab::form::HandlerFailure(std::ref(handling))) ShowEscapedError(*failure);
  } catch (...) {
    // Not even the box could be shown, or what was thrown was no standard
    // exception; the message stays unanswered.
  }
}

}  // namespace slab::win32
