#include "ui/error_display.h"

#include <QMessageBox>

namespace slab::ui {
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

}  // namespace

ErrorBoxFunction SetErrorBoxFunction(ErrorBoxFunction show) {
  ErrorBoxFunction previous = std::move(CurrentBox());
  CurrentBox() = show ? std::move(show) : ErrorBoxFunction(ShowCriticalBox);
  return previous;
}

void ShowError(const QString& caption, const QString& text) { CurrentBox()(caption, text); }

}  // namespace slab::ui
