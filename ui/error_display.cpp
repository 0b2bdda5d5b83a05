#include "ui/error_display.h"

#include <QMessageBox>
#include <exception>

#include "slab_calc/slab_error.h"
#include "ui/application_texts.h"

namespace slabui {
namespace {

void ShowCriticalBox(const QString& caption, const QString& text) {
  // No parent: the box belongs to the application, and application-modal
  // keeps every window of the program from taking input while it is open.
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

ErrorBoxFunction& CurrentBox() {
  static ErrorBoxFunction show = ShowCriticalBox;
  return show;
}

void ShowError(const char* message) {
  const std::string text = slab::ErrorBoxText(message);
  CurrentBox()(ApplicationTitle(), QString::fromStdString(text));
}

}  // namespace

ErrorBoxFunction SetErrorBoxFunction(ErrorBoxFunction show) {
  ErrorBoxFunction previous = std::move(CurrentBox());
  CurrentBox() = show ? std::move(show) : ErrorBoxFunction(ShowCriticalBox);
  return previous;
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    ShowError("Out of memory");
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
}

}  // namespace slabui
