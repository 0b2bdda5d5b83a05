#pragma once
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <array>
#include <memory>

#include "slab_form/document_commands.h"

namespace slab::ui {

// 保存计算书…, 打印计算书…, 保存输入… and 打开输入… in the report area's
// context menu, with their shortcuts anywhere in the window, and after them
// the choice of load factors. What they do is slab::form::DocumentCommands'
// and slab::form::SlabForm's; here are only the menu, the actions and the
// dialogs.
class ReportAreaDocuments final : public QObject {
  Q_OBJECT
 public:
  ReportAreaDocuments(QWidget* window, QPlainTextEdit* report_area, slab::form::FormView& view,
                      const slab::catalogue::DeckCatalogue& catalogue, slab::form::SlabForm& form,
                      slab::form::Preferences& preferences);

  // The report area's own menu with the four entries below it, then the two
  // load-factor entries, the form's choice checked; the caller owns it.
  QMenu* ContextMenu() const;
  // Tests answer the dialogs themselves.
  void SetDialogs(std::unique_ptr<slab::form::DocumentDialogs> dialogs) { dialogs_ = std::move(dialogs); }

 private:
  QAction* AddAction(QWidget* window, const char* name, const QString& text, const QKeySequence& keys,
                     void (slab::form::DocumentCommands::*command)(slab::form::DocumentDialogs&));

  void AddLoadFactorActions();

  QPlainTextEdit* report_area_;
  slab::form::SlabForm& form_;
  slab::form::DocumentCommands commands_;
  std::unique_ptr<slab::form::DocumentDialogs> dialogs_;
  std::array<QAction*, 4> actions_{};
  // In the order of slab::calc::kLoadFactorSets; one checked at a time.
  QActionGroup* load_factor_group_ = nullptr;
  std::array<QAction*, slab::calc::kLoadFactorSets.size()> load_factor_actions_{};
};

}  // namespace slab::ui
