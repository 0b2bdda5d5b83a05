#include "ui/error_display.h"

#include <QMessageBox>

namespace slab::ui {
namespace {

void ShowCriticalBox(const QString& caption, const QString& text) {
  // No parent: the box belongs to the application, and application-modal
  // keeps every window of the program from taking input while it is open.
  // A NUL, which a box or a cell can hold and the message then quotes, is
  // shown as U+2400 SYMBOL FOR NULL, as the Win32 box shows it: the label
  // would end the text there. Plain text: a file name or a cell is never markup.
  QString shown = text;
  shown.replace(QChar(u'\0'), QChar(u'\u2400'));
  QMessageBox box(QMessageBox::Critical, caption, shown, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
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
