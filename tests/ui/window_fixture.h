#pragma once
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "slab_catalogue/deck_catalogue.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"
#include "ui/error_display.h"
#include "ui/settings_preferences.h"
#include "ui/slab_window.h"

// The window's control with object name `name` (Edit1, ComboBox1, ...), the
// names users and scripts know. A missing control ends the run at once,
// naming it, rather than crashing somewhere later.
template <class Widget>
Widget* Control(const QWidget& window, const char* name) {
  auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
  if (widget == nullptr) {
    std::fprintf(stderr, "no control named %s\n", name);
    std::abort();
  }
  return widget;
}

inline QPlainTextEdit* ReportArea(const QWidget& window) { return Control<QPlainTextEdit>(window, "Memo1"); }
inline QComboBox* ModelList(const QWidget& window) { return Control<QComboBox>(window, "ComboBox1"); }
inline QPushButton* CalculateButton(const QWidget& window) { return Control<QPushButton>(window, "Button1"); }
inline QPushButton* LoadButton(const QWidget& window) { return Control<QPushButton>(window, "Button2"); }

// The input box of `input`: Edit1 for B1 ... Edit14 for Is.
inline QLineEdit* InputBox(const QWidget& window, slab::calc::Input input) {
  const std::string name = "Edit" + std::to_string(slab::calc::Index(input) + 1);
  return Control<QLineEdit>(window, name.c_str());
}

// Runs each test in a fresh working directory with error boxes recorded
// instead of shown. A box the test did not announce with ExpectErrorBoxes
// fails the test at once, so nothing can block on a modal dialog.
class WindowTest : public ::testing::Test {
 protected:
  struct Box {
    QString caption;
    QString text;
  };

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    old_cwd_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    preferences_ = std::make_unique<slab::ui::SettingsPreferences>(SettingsFile());
    previous_ = slab::ui::SetErrorBoxFunction([this](const QString& caption, const QString& text) {
      boxes_.push_back({caption, text});
      if (static_cast<int>(boxes_.size()) > allowed_boxes_) {
        ADD_FAILURE() << "unexpected error box: " << text.toStdString();
      }
    });
  }

  void TearDown() override {
    form_.reset();
    slab::ui::SetErrorBoxFunction(previous_);
    QDir::setCurrent(old_cwd_);
  }

  void ExpectErrorBoxes(int count) { allowed_boxes_ = static_cast<int>(boxes_.size()) + count; }

  void WriteCatalogue(const std::string& bytes);
  QString CataloguePath() const { return QDir(dir_.path()).absoluteFilePath(QStringLiteral("SECTION.TXT")); }
  // Where the window's preferences are kept, in place of the user's own.
  QString SettingsFile() const { return QDir(dir_.path()).absoluteFilePath(QStringLiteral("comb_slab.ini")); }

  // Creates the window (FormCreate) and shows it (FormShow).
  slab::ui::SlabWindow& Start();

  std::vector<QString> BoxTexts() const;

  QTemporaryDir dir_;
  QString old_cwd_;
  slab::ui::ErrorBoxFunction previous_;
  std::vector<Box> boxes_;
  int allowed_boxes_ = 0;
  slab::catalogue::DeckCatalogue catalogue_;
  slab::calc::DecimalSeparator separator_;
  std::unique_ptr<slab::ui::SettingsPreferences> preferences_;
  std::unique_ptr<slab::ui::SlabWindow> form_;
};

// Three models; line 0 is applied only when the list is empty.
inline const std::string kThreeLineCatalogue =
    "0,首行,9,99,99,9,9,9\n"
    "1,YX75-200-600,1.2,151.84,75,56,15,58\n"
    "2,YX51-250-750,0.8,39.45,51,40.5,27,135\n";
