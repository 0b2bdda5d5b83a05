#include "window_fixture.h"

#include <QFile>

void WindowTest::WriteCatalogue(const std::string& bytes) {
  QFile file(CataloguePath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

slabui::SlabWindow& WindowTest::Start() {
  form_ = std::make_unique<slabui::SlabWindow>(catalogue_, separator_);
  form_->show();
  return *form_;
}

std::vector<QString> WindowTest::BoxTexts() const {
  const slabui::SlabWindow& f = *form_;
  return {f.Edit1->text(),  f.Edit2->text(),  f.Edit3->text(),  f.Edit4->text(), f.Edit5->text(),
          f.Edit6->text(),  f.Edit7->text(),  f.Edit14->text(), f.Edit8->text(), f.Edit9->text(),
          f.Edit10->text(), f.Edit11->text(), f.Edit12->text(), f.Edit13->text()};
}
