// The report area's document entries in the real window, offscreen: the
// context menu holds them with their shortcuts, a sheet and the inputs are
// saved to a temporary folder and opened back, errors come in the box. The
// file dialogs are answered by the test; everything else is the window's.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/slab_test_support.h"
#include "ui/sheet_dialogs.h"
#include "window_fixture.h"

namespace {

using slab::testing::ReadFile;

class PreparedDialogs final : public slab::form::DocumentDialogs {
 public:
  explicit PreparedDialogs(std::string path) : path_(std::move(path)) {}
  std::optional<slab::design::TitleBlock> EditTitleBlock(const slab::design::TitleBlock& last) override {
    return last;
  }
  std::optional<slab::form::SheetTarget> ChooseSheetFile(std::string_view, bool pdf) override {
    return slab::form::SheetTarget{path_, pdf ? slab::form::SheetType::Pdf : slab::form::SheetType::Html};
  }
  std::optional<std::string> ChooseInputsFileToSave(std::string_view) override { return path_; }
  std::optional<std::string> ChooseInputsFileToOpen() override { return path_; }
  bool ConfirmReplace(std::string_view) override { return true; }
  void Print(std::string_view, slab::form::SheetType, std::string_view) override { ADD_FAILURE() << "printed"; }

 private:
  std::string path_;
};

class WindowDocumentsTest : public WindowTest {
 protected:
  void Answer(const QString& name) {
    path_ = QDir(dir_.path()).absoluteFilePath(name);
    form_->Documents().SetDialogs(std::make_unique<PreparedDialogs>(path_.toStdString()));
  }
  QAction* Action(const char* name) const { return form_->findChild<QAction*>(QString::fromLatin1(name)); }
  QString path_;
};

TEST_F(WindowDocumentsTest, ContextMenuOffersTheFourEntriesWithTheirShortcuts) {
  WriteCatalogue(kThreeLineCatalogue);
  Start();
  std::unique_ptr<QMenu> menu(form_->Documents().ContextMenu());
  QStringList entries;
  for (QAction* a : menu->actions()) {
    if (!a->shortcut().isEmpty() && a->text().endsWith(QStringLiteral("…"))) {
      entries << a->text() + QStringLiteral(" ") + a->shortcut().toString();
    }
  }
  EXPECT_EQ(entries.join(QStringLiteral("|")).toStdString(),
            "保存计算书… Ctrl+S|打印计算书… Ctrl+P|保存输入… Ctrl+Shift+S|打开输入… Ctrl+O");
  // The report area keeps its own entries above them.
  EXPECT_GT(menu->actions().size(), 5);
}

TEST_F(WindowDocumentsTest, ShortcutSavesTheSheetAndLeavesTheReportArea) {
  WriteCatalogue(kThreeLineCatalogue);
  Start();
  ReportArea(*form_)->setPlainText(QStringLiteral("typed by the user"));
  Answer(QStringLiteral("sheet.pdf"));
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  QTest::keyClick(ReportArea(*form_), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(ReadFile(path_.toStdString()).starts_with("%PDF-"));
  EXPECT_EQ(ReportArea(*form_)->toPlainText().toStdString(), "typed by the user");
}

TEST_F(WindowDocumentsTest, InputsSavedAndOpenedBack) {
  WriteCatalogue(kThreeLineCatalogue);
  Start();
  ModelList(*form_)->setCurrentIndex(1);
  ModelList(*form_)->activated(1);
  Control<QLineEdit>(*form_, "Edit7")->setText(QStringLiteral(" 3,5 "));
  const std::vector<QString> saved = BoxTexts();
  Answer(QStringLiteral("slab.csv"));
  Action("SaveInputsAction")->trigger();
  EXPECT_TRUE(ReadFile(path_.toStdString()).starts_with("id,model,B1,"));

  LoadButton(*form_)->click();  // the first model again
  Control<QLineEdit>(*form_, "Edit5")->setText(QStringLiteral("1"));
  ASSERT_NE(BoxTexts(), saved);
  Action("OpenInputsAction")->trigger();
  EXPECT_EQ(BoxTexts(), saved);
  EXPECT_EQ(ModelList(*form_)->currentIndex(), 1);
}

TEST_F(WindowDocumentsTest, ErrorsComeInTheErrorBox) {
  ExpectErrorBoxes(4);  // two for the missing catalogue at start-up
  Start();
  Control<QLineEdit>(*form_, "Edit5")->setText(QStringLiteral("8o"));
  Answer(QStringLiteral("sheet.html"));
  Action("SaveSheetAction")->trigger();
  Answer(QStringLiteral("missing.csv"));
  const std::vector<QString> before = BoxTexts();
  Action("OpenInputsAction")->trigger();
  ASSERT_EQ(boxes_.size(), 4u);
  EXPECT_EQ(boxes_[2].caption.toStdString(), "组合楼板(Quarnel)");
  EXPECT_EQ(boxes_[2].text.toStdString(), "'8o' is not a valid floating point value.");
  EXPECT_TRUE(boxes_[3].text.startsWith(QStringLiteral("Cannot open file")));
  EXPECT_FALSE(QFile::exists(QDir(dir_.path()).absoluteFilePath(QStringLiteral("sheet.html"))));
  EXPECT_EQ(BoxTexts(), before);
}

// Answers the modal dialogs of the real SheetDialogs as they open: the file
// dialog gets `typed` once (then is cancelled, so a dialog that keeps asking
// cannot hang the test), a message box's text is recorded and it is answered
// `reply`.
class ModalAnswers {
 public:
  ModalAnswers(QString typed, QMessageBox::StandardButton reply) : typed_(std::move(typed)), reply_(reply) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOne(); });
    timer_.start(10);
  }
  QStringList boxes;

 private:
  void AnswerOne() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(window);
      if (box && box->isVisible()) {
        boxes << box->text();
        box->button(reply_)->click();
        return;
      }
    }
    if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      // Queued: a question the dialog asks runs its own event loop, in which
      // this timer must fire again.
      if (files_answered_++ > 0) {
        QMetaObject::invokeMethod(files, &QDialog::reject, Qt::QueuedConnection);
        return;
      }
      // Typed and accepted at once, as the user does: the dialog may still
      // put its first suggestion into the box when its folder has loaded.
      QMetaObject::invokeMethod(
          files,
          [files, typed = typed_] {
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
            static_cast<QDialog*>(files)->accept();  // QFileDialog's own, as its Save button runs it
          },
          Qt::QueuedConnection);
    }
  }
  QString typed_;
  QMessageBox::StandardButton reply_;
  int files_answered_ = 0;
  QTimer timer_;
};

// Typing the name of a file that exists ("SECTION.TXT") made the save dialog
// ask about it, and then the sheet was written to "SECTION.TXT.pdf",
// replacing that one unasked. The dialogs ask nothing; the question the
// commands ask names the file they write.
TEST_F(WindowDocumentsTest, SaveDialogsLeaveTheQuestionToTheNameWritten) {
  WriteCatalogue(kThreeLineCatalogue);
  Start();
  slab::ui::SheetDialogs dialogs(form_.get());
  const QString typed = QDir(dir_.path()).absoluteFilePath(QStringLiteral("SECTION.TXT"));
  const std::vector<std::pair<const char*, std::function<std::optional<std::string>()>>> choosers = {
      {"Sheet", [&]() -> std::optional<std::string> {
         const auto target = dialogs.ChooseSheetFile("x.pdf", true);
         return target ? std::optional(target->path) : std::nullopt;
       }},
      {"Inputs", [&] { return dialogs.ChooseInputsFileToSave("x.csv"); }}};
  for (const auto& [name, choose] : choosers) {
    SCOPED_TRACE(name);
    ModalAnswers answers(typed, QMessageBox::No);
    EXPECT_EQ(choose(), std::optional(typed.toStdString()));
    EXPECT_EQ(answers.boxes, QStringList());
  }
  const std::string written = typed.toStdString() + ".pdf";
  for (const auto reply : {QMessageBox::Yes, QMessageBox::No}) {
    ModalAnswers answers(typed, reply);
    EXPECT_EQ(dialogs.ConfirmReplace(written), reply == QMessageBox::Yes);
    EXPECT_EQ(answers.boxes.join(QStringLiteral("|")).toStdString(),
              "\"SECTION.TXT.pdf\" already exists.\nDo you want to replace it?");
  }
}

// A NUL in a header cell is quoted whole: the box shows it as U+2400, as the
// Win32 box does, and the message goes on after it.
TEST_F(WindowDocumentsTest, AHeaderCellHoldingANulIsShownWhole) {
  WriteCatalogue(kThreeLineCatalogue);
  Start();
  Answer(QStringLiteral("header.csv"));
  {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("a\0b,L\n1,3\n", 10));
  }
  const slab::ui::ErrorBoxFunction recorder = slab::ui::SetErrorBoxFunction({});
  {
    ModalAnswers answers(QString(), QMessageBox::Ok);
    Action("OpenInputsAction")->trigger();
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(answers.boxes[0].contains(
        QStringLiteral("holds no slab inputs: line 1: no column can be named \"a\u2400b\"; the columns are id,")))
        << answers.boxes[0].toStdString();
    EXPECT_TRUE(answers.boxes[0].endsWith(QLatin1Char('.')));
  }
  slab::ui::SetErrorBoxFunction(recorder);
}

}  // namespace
