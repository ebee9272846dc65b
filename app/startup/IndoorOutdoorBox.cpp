#include "app/startup/IndoorOutdoorBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/help/HelpKey.h"
#include "app/widgets/WindowConventions.h"

namespace veltaro::app {

IndoorOutdoorBox::IndoorOutdoorBox(const QString& projectName, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmInOut"));
  setWindowTitle(QStringLiteral("New Project"));

  auto* heading = new QLabel(QStringLiteral("Project: ") + projectName, this);
  heading->setObjectName(QStringLiteral("lblProject"));
  heading->setAlignment(Qt::AlignCenter);
  heading->setWordWrap(true);
  QFont font = heading->font();
  font.setPointSize(font.pointSize() + 4);
  font.setBold(true);
  heading->setFont(font);
  QPalette palette = heading->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
  heading->setPalette(palette);

  auto* indoor = new QPushButton(QStringLiteral("Perform &INDOOR Calculations"), this);
  indoor->setObjectName(QStringLiteral("btnIndoor"));
  auto* outdoor = new QPushButton(QStringLiteral("Perform &OUTDOOR Calculations"), this);
  outdoor->setObjectName(QStringLiteral("btnOutdoor"));
  auto* abort = new QPushButton(QStringLiteral("Abort"), this);
  abort->setObjectName(QStringLiteral("btnAbort"));
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  for (QPushButton* b : {indoor, outdoor}) b->setMinimumHeight(40);
  indoor->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addSpacing(10);
  layout->addWidget(indoor);
  layout->addWidget(outdoor);
  layout->addSpacing(6);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(abort);
  bottom->addWidget(help);
  layout->addLayout(bottom);
  setMinimumWidth(380);

  connect(indoor, &QPushButton::clicked, this, &IndoorOutdoorBox::IndoorChosen);
  connect(outdoor, &QPushButton::clicked, this, &IndoorOutdoorBox::OutdoorChosen);
  connect(abort, &QPushButton::clicked, this, &QDialog::reject);
  OpenHelpOnClick(help);
  DeclareWindow(this, 3);
}

}  // namespace veltaro::app
