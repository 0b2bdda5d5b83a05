/*
 * Writes the catalogue a test wants, opens the window on the objects the fixture owns and reads
 * its boxes back. A catalogue must be in place before Start.
 */
#include "window_fixture.h"

#include <QFile>

void WindowTest::WriteCatalogue(const std::string& bytes) {
  QFile file(CataloguePath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

slab::ui::SlabWindow& WindowTest::Start() {
  // Another call builds the new window before the old one is destroyed, since the assignment comes
  // last.
  form_ = std::make_unique<slab::ui::SlabWindow>(catalogue_, separator_, *preferences_);
  form_->show();
  return *form_;
}

std::vector<QString> WindowTest::BoxTexts() const {
  // In the window's order, top to bottom: Edit14 sits below Edit7.
  static const char* const kNames[] = {"Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",
                                       "Edit14", "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12", "Edit13"};
  std::vector<QString> texts;
  for (const char* name : kNames) texts.push_back(Control<QLineEdit>(*form_, name)->text());
  return texts;
}
