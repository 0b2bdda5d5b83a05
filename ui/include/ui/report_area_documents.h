#pragma once
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <array>
#include <memory>

#include "slab_form/document_commands.h"

namespace slabui {

// 保存计算书…, 打印计算书…, 保存输入… and 打开输入… in the report area's
// context menu, with their shortcuts anywhere in the window. What they do is
// slabform::DocumentCommands'; here are only the menu, the actions and the
// dialogs.
class ReportAreaDocuments final : public QObject {
  Q_OBJECT
 public:
  ReportAreaDocuments(QWidget* window, QPlainTextEdit* report_area, slabform::FormView& view,
                      const deck::DeckCatalogue& catalogue, const slabform::SlabForm& form);

  // The report area's own menu with the four entries below it; the caller
  // owns it.
  QMenu* ContextMenu() const;
  // Tests answer the dialogs themselves.
  void SetDialogs(std::unique_ptr<slabform::DocumentDialogs> dialogs) { dialogs_ = std::move(dialogs); }

 private:
  QAction* AddAction(QWidget* window, const char* name, const QString& text, const QKeySequence& keys,
                     void (slabform::DocumentCommands::*command)(slabform::DocumentDialogs&));

  QPlainTextEdit* report_area_;
  slabform::DocumentCommands commands_;
  std::unique_ptr<slabform::DocumentDialogs> dialogs_;
  std::array<QAction*, 4> actions_{};
};

}  // namespace slabui
