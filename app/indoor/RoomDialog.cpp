#include "app/indoor/RoomDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/help/HelpKey.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/TextRoutines.h"
#include "engine/editors/RoomEntry.h"

namespace veltaro::app {

RoomDialog::RoomDialog(ProjectModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("frmIndoor"));
  setWindowTitle(QStringLiteral("Project: ") + QString::fromStdString(model.Name));
  auto* layout = new QVBoxLayout(this);
  auto* heading =
      new QLabel(QStringLiteral("Please enter dimensions of room for Indoor Calculations . . ."));
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);

  auto* form = new QFormLayout;
  form->setContentsMargins(24, 8, 24, 8);
  const struct {
    const char* name;
    const char* label;
    float value;
  } fields[] = {{"eLength", "Length:", model.RoomLength},
                {"eWidth", "Width:", model.RoomWidth},
                {"eCeilingHeight", "Ceiling Height:", model.CeilingHeight},
                {"eWorkPlaneHeight", "Workplane Height:", model.WorkPlaneHeight}};
  for (int i = 0; i < 4; ++i) {
    auto* edit = new QLineEdit(QString::fromStdString(FormatThreeFigures(fields[i].value)), this);
    edit->setObjectName(QString::fromLatin1(fields[i].name));
    edit->setMaximumWidth(100);
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(new QLabel(QStringLiteral("m"), this));
    row->addStretch();
    form->addRow(QString::fromLatin1(fields[i].label), row);
    // A row of a field and its unit gives the label no buddy of its own.
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(row))) label->setBuddy(edit);
    fields_[i] = edit;
    shown_[i] = edit->text();
  }
  layout->addLayout(form);
  auto* select = new QLabel(QStringLiteral(". . . and select type of Calculation"), this);
  select->setFont(bold);
  select->setAlignment(Qt::AlignRight);
  layout->addWidget(select);

  auto* buttons = new QHBoxLayout;
  auto* quick = new QPushButton(QStringLiteral("Quick Layout Calculation"), this);
  quick->setObjectName(QStringLiteral("btnQuick"));
  auto* point = new QPushButton(QStringLiteral("Point-by-point Calculation"), this);
  point->setObjectName(QStringLiteral("btnPointByPoint"));
  auto* abort = new QPushButton(QStringLiteral("Abort"), this);
  abort->setObjectName(QStringLiteral("btnAbort"));
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  // Enter in a field goes on to the point-by-point editor, the usual way; Esc aborts.
  for (QPushButton* b : {quick, point, abort, help}) buttons->addWidget(b);
  point->setDefault(true);
  layout->addLayout(buttons);
  connect(quick, &QPushButton::clicked, this, [this] { Choose(true); });
  connect(point, &QPushButton::clicked, this, [this] { Choose(false); });
  connect(abort, &QPushButton::clicked, this, &QDialog::reject);
  OpenHelpOnClick(help);
  DeclareWindow(this, 4);
  fields_[0]->setFocus();
}

void RoomDialog::Choose(bool quick) {
  int bad = -1;
  const auto room =
      ParseRoomEntry(fields_[0]->text().toStdString(), fields_[1]->text().toStdString(),
                     fields_[2]->text().toStdString(), fields_[3]->text().toStdString(), &bad);
  if (!room) {
    ShowMessage(this, room.message());
    if (bad >= 0 && bad < 4) {
      fields_[bad]->setFocus();
      fields_[bad]->selectAll();
    }
    return;
  }
  // A field left as it was shown keeps the model's exact value: the three figures on screen would
  // otherwise round the room a little more each time the dialog is confirmed.
  float* targets[4] = {&model_.RoomLength, &model_.RoomWidth, &model_.CeilingHeight,
                       &model_.WorkPlaneHeight};
  const float entered[4] = {room->length, room->width, room->ceilingHeight, room->workPlaneHeight};
  for (int i = 0; i < 4; ++i)
    if (fields_[i]->text() != shown_[i]) *targets[i] = entered[i];
  model_.IndoorQuickChosen = quick;
  accept();
}

}  // namespace veltaro::app
