#pragma once
#include <QString>
#include <functional>

namespace slabui {

// Shows one error to the user. The default opens a modal critical box owned
// by the application with one OK button; tests replace it to record the
// messages instead of blocking.
using ErrorBoxFunction = std::function<void(const QString& caption, const QString& text)>;

// Returns the previous function, so a test can put it back.
ErrorBoxFunction SetErrorBoxFunction(ErrorBoxFunction show);

// Runs one event handler to completion. Whatever it throws ends the handler
// at that point and is shown in the error box; nothing crosses the event
// loop, and what the handler changed before the failure stays changed.
void RunHandler(const std::function<void()>& handler);

}  // namespace slabui
