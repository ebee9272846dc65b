#include "app/outdoor/OutdoorTypeDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/help/HelpKey.h"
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

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* abort = new QPushButton(QStringLiteral("Abort"), this);
  abort->setObjectName(QStringLiteral("btnAbort"));
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  for (QPushButton* b : {ok, abort, help}) buttons->addWidget(b);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(ok, &QPushButton::clicked, this, &OutdoorTypeDialog::StoreChoice);
  connect(abort, &QPushButton::clicked, this, &QDialog::reject);
  OpenHelpOnClick(help);
  DeclareWindow(this, 7);
  // Arrow keys move through the choice, Return confirms it.
  current->setFocus();
}

void OutdoorTypeDialog::StoreChoice() {
  model_.OutDoorType = FromCode<OutdoorType>(std::max(0, group_->checkedId()));
  accept();
}

}  // namespace veltaro::app
