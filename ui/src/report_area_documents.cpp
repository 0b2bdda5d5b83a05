#include "ui/report_area_documents.h"

#include "slab_sheet/sheet_date.h"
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
                                         const slab::catalogue::DeckCatalogue& catalogue,
                                         const slab::form::SlabForm& form)
    : QObject(window),
      report_area_(report_area),
      commands_(view, catalogue, form, PlatformPdfWriter(), slab::sheet::TodaysSheetDate),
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

QMenu* ReportAreaDocuments::ContextMenu() const {
  QMenu* menu = report_area_->createStandardContextMenu();
  menu->addSeparator();
  for (QAction* action : actions_) menu->addAction(action);
  return menu;
}

}  // namespace slab::ui
