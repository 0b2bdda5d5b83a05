#include "ui/sheet_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryFile>

#include "slab_calc/slab_error.h"
#include "slab_os/file_replace.h"
#include "ui/application_texts.h"
#include "ui/title_block_dialog.h"

namespace slab::ui {
namespace {

const QString kPdfFilter = QStringLiteral("PDF 文件 (*.pdf)");
const QString kHtmlFilter = QStringLiteral("HTML 文件 (*.html *.htm)");
const QString kCsvFilter = QStringLiteral("CSV 文件 (*.csv)");

std::optional<std::string> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

// Hands the document to CUPS for the printer the dialog chose.
void SendToPrinter(std::string_view document, const QPrinter& printer, std::string_view title) {
  QTemporaryFile file;
  if (!file.open() || file.write(document.data(), static_cast<qint64>(document.size())) !=
                          static_cast<qint64>(document.size()) ||
      !file.flush()) {
    throw slab::calc::SlabError("Cannot print: the document cannot be written to a temporary file");
  }
  QProcess lp;
  lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), printer.printerName(), QStringLiteral("-n"),
                                  QString::number(printer.copyCount()), QStringLiteral("-t"), Utf8(title),
                                  file.fileName()});
  if (!lp.waitForFinished(30000) || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
    const QString reason = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    throw slab::calc::SlabError("Cannot print on \"" + printer.printerName().toStdString() + "\". " +
                          (reason.isEmpty() ? lp.errorString() : reason).toStdString());
  }
}

}  // namespace

std::optional<slab::design::TitleBlock> SheetDialogs::EditTitleBlock(const slab::design::TitleBlock& last) {
  return slab::ui::EditTitleBlock(parent_, last);
}

std::optional<slab::form::SheetTarget> SheetDialogs::ChooseSheetFile(std::string_view suggested, bool pdf) {
  QString filter = pdf ? kPdfFilter : kHtmlFilter;
  const QString filters = pdf ? kPdfFilter + QStringLiteral(";;") + kHtmlFilter : kHtmlFilter;
  const QString path = QFileDialog::getSaveFileName(parent_, QStringLiteral("保存计算书"), Utf8(suggested), filters,
                                                    &filter, QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return std::nullopt;
  return slab::form::SheetTarget{path.toStdString(),
                               filter == kPdfFilter ? slab::form::SheetType::Pdf : slab::form::SheetType::Html};
}

std::optional<std::string> SheetDialogs::ChooseInputsFileToSave(std::string_view suggested) {
  return Chosen(QFileDialog::getSaveFileName(parent_, QStringLiteral("保存输入"), Utf8(suggested), kCsvFilter, nullptr,
                                             QFileDialog::DontConfirmOverwrite));
}

std::optional<std::string> SheetDialogs::ChooseInputsFileToOpen() {
  return Chosen(QFileDialog::getOpenFileName(parent_, QStringLiteral("打开输入"), QString(),
                                             kCsvFilter + QStringLiteral(";;所有文件 (*)")));
}

bool SheetDialogs::ConfirmReplace(std::string_view path) {
  return QMessageBox::question(parent_, ApplicationTitle(), Utf8(slab::form::ReplaceQuestion(path)),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void SheetDialogs::Print(std::string_view document, slab::form::SheetType, std::string_view title) {
  QPrinter printer;
  printer.setDocName(Utf8(title));
  QPrintDialog dialog(&printer, parent_);
  dialog.setWindowTitle(QStringLiteral("打印计算书"));
  if (dialog.exec() != QDialog::Accepted) return;
  if (!printer.outputFileName().isEmpty()) {
    if (auto failure = slab::os::WriteWholeFile(printer.outputFileName().toStdString(), document)) {
      throw slab::calc::SlabError(*failure);
    }
    return;
  }
  SendToPrinter(document, printer, title);
}

}  // namespace slab::ui
