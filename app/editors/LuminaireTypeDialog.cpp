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

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("btnOK"));
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("btnCancel"));
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumWidth(320);
  DeclareWindow(this, 0);
}

void LuminaireTypeDialog::setItems(const QStringList& items) {
  for (QAbstractButton* b : group_->buttons()) {
    group_->removeButton(b);
    delete b;
  }
  for (int i = 0; i < items.size(); ++i) {
    auto* radio = new QRadioButton(items[i], types_);
    radio->setObjectName(QStringLiteral("Type%1").arg(i + 1));
    group_->addButton(radio, i);
    typesLayout_->addWidget(radio);
  }
  // The items stand above the buttons; made after them, they would follow them on Tab.
  QWidget* previous = types_;
  for (QAbstractButton* b : group_->buttons()) {
    setTabOrder(previous, b);
    previous = b;
  }
  setTabOrder(previous, ok_);
  setTabOrder(ok_, cancel_);
}

void LuminaireTypeDialog::setItemIndex(int index) {
  if (QAbstractButton* b = group_->button(index)) b->setChecked(true);
}

int LuminaireTypeDialog::itemIndex() const {
  return group_->checkedId();
}

}  // namespace veltaro::app
