#include "ui/report_area_documents.h"

#include "slab_sheet/sheet_date.h"
#include "ui/application_texts.h"
#include "ui/sheet_dialogs.h"
#ifdef SLAB_HAS_PDF_SHEET
#include "slab_pdf_sheet/pdf_sheet.h"
#endif

namespace slab::ui {
namespace {

slab::form::PdfWriter PlatformPdfWriter() {
#ifdef SLAB_HAS_PDF_SHEET
  return [](const slab::sheet::Sheet& s) { return slab::sheet::WritePdf(s); };
#else
  return {};
#endif
}

}  // namespace

ReportAreaDocuments::ReportAreaDocuments(QWidget* window, QPlainTextEdit* report_area, slab::form::FormView& view,
                                         const slab::catalogue::DeckCatalogue& catalogue, slab::form::SlabForm& form,
                                         slab::form::Preferences& preferences)
    : QObject(window),
      report_area_(report_area),
      form_(form),
      commands_(view, catalogue, form, preferences, PlatformPdfWriter(), slab::sheet::TodaysSheetDate),
      dialogs_(std::make_unique<SheetDialogs>(window)) {
  using C = slab::form::DocumentCommands;
  actions_ = {AddAction(window, "SaveSheetAction", QStringLiteral("保存计算书…"), QKeySequence(QStringLiteral("Ctrl+S")),
                        &C::SaveSheet),
              AddAction(window, "PrintSheetAction", QStringLiteral("打印计算书…"),
                        QKeySequence(QStringLiteral("Ctrl+P")), &C::PrintSheet),
              AddAction(window, "SaveInputsAction", QStringLiteral("保存输入…"),
                        QKeySequence(QStringLiteral("Ctrl+Shift+S")), &C::SaveInputs),
              AddAction(window, "OpenInputsAction", QStringLiteral("打开输入…"), QKeySequence(QStringLiteral("Ctrl+O")),
                        &C::OpenInputs)};
  AddLoadFactorActions();
  report_area->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(report_area, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    std::unique_ptr<QMenu> menu(ContextMenu());
    menu->exec(report_area_->mapToGlobal(at));
  });
}

QAction* ReportAreaDocuments::AddAction(QWidget* window, const char* name, const QString& text,
                                        const QKeySequence& keys,
                                        void (slab::form::DocumentCommands::*command)(slab::form::DocumentDialogs&)) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  connect(action, &QAction::triggered, this, [this, command] { (commands_.*command)(*dialogs_); });
  return action;
}

// "LoadFactorsGb55001Action" ... after the set's key.
void ReportAreaDocuments::AddLoadFactorActions() {
  load_factor_group_ = new QActionGroup(this);
  load_factor_group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (std::size_t i = 0; i < slab::calc::kLoadFactorSets.size(); ++i) {
    const slab::calc::LoadFactorSet& set = slab::calc::kLoadFactorSets[i];
    auto* action = new QAction(Utf8(slab::calc::LoadFactorsChoiceText(set.id)), load_factor_group_);
    QString key = QString::fromLatin1(set.key.data(), static_cast<qsizetype>(set.key.size()));
    key[0] = key[0].toUpper();
    action->setObjectName(QStringLiteral("LoadFactors") + key + QStringLiteral("Action"));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, id = set.id] { form_.ChooseLoadFactors(id); });
    load_factor_actions_[i] = action;
  }
}

QMenu* ReportAreaDocuments::ContextMenu() const {
  QMenu* menu = report_area_->createStandardContextMenu();
  menu->addSeparator();
  for (QAction* action : actions_) menu->addAction(action);
  menu->addSeparator();
  // Opening inputs may have changed the choice since the menu was last open.
  for (std::size_t i = 0; i < load_factor_actions_.size(); ++i) {
    load_factor_actions_[i]->setChecked(slab::calc::kLoadFactorSets[i].id == form_.load_factors());
    menu->addAction(load_factor_actions_[i]);
  }
  return menu;
}

}  // namespace slab::ui
