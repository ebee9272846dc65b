#include "app/outdoor/OutdoorTypeDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/widgets/DialogButtons.h"
#include "app/widgets/WindowConventions.h"

namespace veltaro::app {

OutdoorTypeDialog::OutdoorTypeDialog(ProjectModel& model, QWidget* parent)
    : QDialog(parent), model_(model), group_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("frmOutDoor"));
  setWindowTitle(QStringLiteral("Outdoor Type"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("What type of Outdoor Calculation?"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);

  auto* choice = new QGroupBox(this);
  choice->setObjectName(QStringLiteral("rOutDoorType"));
  auto* items = new QVBoxLayout(choice);
  for (size_t i = 0; i < kOutdoorTypeNames.size(); ++i) {
    auto* radio =
        new QRadioButton(QString::fromUtf8(kOutdoorTypeNames[i].data(),
                                           static_cast<qsizetype>(kOutdoorTypeNames[i].size())),
                         choice);
    radio->setObjectName(QStringLiteral("rOutDoorType%1").arg(i));
    group_->addButton(radio, static_cast<int>(i));
    items->addWidget(radio);
  }
  layout->addWidget(choice);
  QAbstractButton* current = group_->button(Code(model.OutDoorType));
  if (!current) current = group_->button(0);
  current->setChecked(true);

  const DialogButtons buttons(this, DialogButtons::Order::OkAbortHelp,
                              DialogButtons::Enter::ConfirmsOk);
  layout->addLayout(buttons.row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(buttons.ok, &QPushButton::clicked, this, &OutdoorTypeDialog::StoreChoice);
  connect(buttons.abort, &QPushButton::clicked, this, &QDialog::reject);
  DeclareWindow(this, 7);
  // Arrow keys move through the choice, Return confirms it.
  current->setFocus();
}

void OutdoorTypeDialog::StoreChoice() {
  model_.OutDoorType = FromCode<OutdoorType>(std::max(0, group_->checkedId()));
  accept();
}

}  // namespace veltaro::app
