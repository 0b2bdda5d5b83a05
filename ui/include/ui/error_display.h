#pragma once
#include <QString>
#include <functional>

namespace slab::ui {

// Shows one error to the user. The default opens a modal critical box owned
// by the application with one OK button; tests replace it to record the
// messages instead of blocking.
using ErrorBoxFunction = std::function<void(const QString& caption, const QString& text)>;

// Returns the previous function, so a test can put it back.
ErrorBoxFunction SetErrorBoxFunction(ErrorBoxFunction show);

// The error box the window's behaviour asks for, through the function set.
void ShowError(const QString& caption, const QString& text);

}  // namespace slab::ui
