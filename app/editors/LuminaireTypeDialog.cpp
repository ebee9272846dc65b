#include "app/editors/LuminaireTypeDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/widgets/WindowConventions.h"

namespace veltaro::app {

LuminaireTypeDialog::LuminaireTypeDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmIESType"));
  setWindowTitle(QStringLiteral("IES Type"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("Change this luminaire to which type?"), this);
  layout->addWidget(label);
  types_ = new QGroupBox(this);
  types_->setObjectName(QStringLiteral("Types"));
  typesLayout_ = new QVBoxLayout(types_);
  group_ = new QButtonGroup(this);
  layout->addWidget(types_);
  // The usual four items are made here, ahead of the buttons, so that Tab reaches them first.
  for (int i = 0; i < 4; ++i) AddItem(i);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumWidth(320);
  DeclareWindow(this, 0);
}

void LuminaireTypeDialog::AddItem(int i) {
  auto* radio = new QRadioButton(types_);
  radio->setObjectName(QStringLiteral("Type%1").arg(i + 1));
  group_->addButton(radio, i);
  typesLayout_->addWidget(radio);
}

void LuminaireTypeDialog::setItems(const QStringList& items) {
  while (group_->buttons().size() > items.size()) {
    QAbstractButton* last = group_->button(static_cast<int>(group_->buttons().size()) - 1);
    group_->removeButton(last);
    delete last;
  }
  for (int i = static_cast<int>(group_->buttons().size()); i < items.size(); ++i) AddItem(i);
  for (int i = 0; i < items.size(); ++i) group_->button(i)->setText(items[i]);
}

void LuminaireTypeDialog::setItemIndex(int index) {
  if (QAbstractButton* b = group_->button(index)) b->setChecked(true);
}

int LuminaireTypeDialog::itemIndex() const {
  return group_->checkedId();
}

}  // namespace veltaro::app
