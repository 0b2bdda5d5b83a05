// What the Qt window offers besides the document commands: the load-factor
// entries of the report area's menu (exclusive, checked as chosen, kept in
// the settings file) and the title-block dialog, filled and answered as a
// user would, Chinese included.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include "ui/sheet_dialogs.h"
#include "window_fixture.h"

namespace {

// The menu's entries after its last separator: the load-factor choices.
std::vector<QAction*> LastGroup(const QMenu& menu) {
  std::vector<QAction*> group;
  for (QAction* a : menu.actions()) {
    if (a->isSeparator()) {
      group.clear();
    } else {
      group.push_back(a);
    }
  }
  return group;
}

class WindowChoicesTest : public WindowTest {
 protected:
  // What the settings file holds under `key`, as another run would read it.
  QString Stored(const char* key) {
    form_.reset();
    preferences_.reset();  // written out
    return QSettings(SettingsFile(), QSettings::IniFormat).value(QString::fromLatin1(key)).toString();
  }
};

TEST_F(WindowChoicesTest, TheLoadFactorEntriesAreExclusiveCheckedAsChosenAndKept) {
  WriteCatalogue(kThreeLineCatalogue);
  Start();
  {
    std::unique_ptr<QMenu> menu(form_->Documents().ContextMenu());
    const std::vector<QAction*> choices = LastGroup(*menu);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0]->text().toStdString(), "荷载分项系数 1.2/1.4 (GB 50009-2012)");
    EXPECT_EQ(choices[1]->text().toStdString(), "荷载分项系数 1.3/1.5 (GB 55001-2021)");
    for (QAction* a : choices) {
      EXPECT_TRUE(a->isCheckable());
      ASSERT_NE(a->actionGroup(), nullptr);
      EXPECT_TRUE(a->actionGroup()->isExclusive());
    }
    EXPECT_TRUE(choices[0]->isChecked());
    EXPECT_FALSE(choices[1]->isChecked());
    ReportArea(*form_)->setPlainText(QStringLiteral("kept"));
    choices[1]->trigger();
    EXPECT_TRUE(choices[1]->isChecked());
    EXPECT_FALSE(choices[0]->isChecked());
    EXPECT_EQ(ReportArea(*form_)->toPlainText().toStdString(), "kept") << "choosing recalculated";
  }
  CalculateButton(*form_)->click();
  EXPECT_TRUE(ReportArea(*form_)->toPlainText().contains(QStringLiteral("\ng1=1.3*g1k=")));
  EXPECT_EQ(Stored("load_factors").toStdString(), "gb55001");

  // The next run starts with the choice checked.
  preferences_ = std::make_unique<slab::ui::SettingsPreferences>(SettingsFile());
  Start();
  std::unique_ptr<QMenu> menu(form_->Documents().ContextMenu());
  EXPECT_TRUE(LastGroup(*menu).at(1)->isChecked());
  CalculateButton(*form_)->click();
  EXPECT_TRUE(ReportArea(*form_)->toPlainText().contains(QStringLiteral("\ng1=1.3*g1k=")));
}

// Answers the dialog that opens next: types `project` into the first box and
// presses `button`; records the labels and the boxes' texts.
struct DialogAnswer {
  DialogAnswer(QString typed, QDialogButtonBox::StandardButton pressed) : project(std::move(typed)), button(pressed) {}

  QString project;
  QDialogButtonBox::StandardButton button;
  QStringList labels, offered;

  void Arm() {
    QTimer::singleShot(0, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) {
        ADD_FAILURE() << "no modal dialog";
        return;
      }
      for (QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
      for (const slab::design::TitleField& field : slab::design::kTitleFields) {
        auto* box = dialog->findChild<QLineEdit*>(QString::fromLatin1(field.key.data(), field.key.size()));
        offered << (box ? box->text() : QStringLiteral("<none>"));
      }
      dialog->findChild<QLineEdit*>(QStringLiteral("project"))->setText(project);
      dialog->findChild<QDialogButtonBox*>()->button(button)->click();
    });
  }
};

TEST_F(WindowChoicesTest, TheTitleBlockDialogOffersTheLastValuesAndGivesWhatWasTyped) {
  WriteCatalogue(kThreeLineCatalogue);
  Start();
  slab::ui::SheetDialogs dialogs(form_.get());
  const slab::design::TitleBlock last{"旧工程", "2026-001", "B-1", "张三", "李四", "王五"};
  DialogAnswer answer(QStringLiteral("滨江花园二期"), QDialogButtonBox::Ok);
  answer.Arm();
  const std::optional<slab::design::TitleBlock> title = dialogs.EditTitleBlock(last);
  EXPECT_EQ(answer.labels.join(QStringLiteral("|")).toStdString(), "工程名称：|工程编号：|楼板编号/部位：|计算：|校对：|审核：");
  EXPECT_EQ(answer.offered.join(QStringLiteral("|")).toStdString(), "旧工程|2026-001|B-1|张三|李四|王五");
  slab::design::TitleBlock expected = last;
  expected.project = "滨江花园二期";
  EXPECT_EQ(title, expected);

  DialogAnswer cancel(QStringLiteral("不要"), QDialogButtonBox::Cancel);
  cancel.Arm();
  EXPECT_EQ(dialogs.EditTitleBlock(last), std::nullopt);
}

}  // namespace
