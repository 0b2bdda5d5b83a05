#include "ui/title_block_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "ui/application_texts.h"

namespace slab::ui {

std::optional<slab::design::TitleBlock> EditTitleBlock(QWidget* parent, const slab::design::TitleBlock& last) {
  using slab::design::kTitleFields;
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("TitleBlockDialog"));
  dialog.setWindowTitle(QStringLiteral("计算书标题栏"));
  auto* fields = new QFormLayout;
  std::array<QLineEdit*, kTitleFields.size()> boxes{};
  for (std::size_t i = 0; i < kTitleFields.size(); ++i) {
    boxes[i] = new QLineEdit(Utf8(last.*kTitleFields[i].member));
    boxes[i]->setObjectName(QString::fromLatin1(kTitleFields[i].key.data(),
                                                static_cast<qsizetype>(kTitleFields[i].key.size())));
    boxes[i]->setMinimumWidth(240);
    fields->addRow(Utf8(kTitleFields[i].label) + QStringLiteral("："), boxes[i]);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(fields);
  layout->addWidget(buttons);
  dialog.setFixedSize(dialog.sizeHint());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  slab::design::TitleBlock title;
  for (std::size_t i = 0; i < kTitleFields.size(); ++i) title.*kTitleFields[i].member = boxes[i]->text().toStdString();
  return title;
}

}  // namespace slab::ui
