#pragma once
#include <QLabel>
#include <QMouseEvent>

namespace slab::ui {

// A picture that reports a click (press and release inside it).
class ClickableImage final : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
  }
};

}  // namespace slab::ui
