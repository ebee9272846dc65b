#include "app/startup/NewProjectBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/help/HelpKey.h"
#include "app/project/FileDialogs.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/WindowConventions.h"

namespace veltaro::app {

NewProjectBox::NewProjectBox(Hooks hooks, QWidget* parent)
    : QDialog(parent), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("frmLoadNew"));
  setWindowTitle(QStringLiteral("New Project"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  auto* heading = new QLabel(QStringLiteral("Please Select an Option"), this);
  heading->setObjectName(QStringLiteral("lblHeading"));
  heading->setAlignment(Qt::AlignCenter);
  QFont headingFont = heading->font();
  headingFont.setPointSize(headingFont.pointSize() + 3);
  headingFont.setBold(true);
  heading->setFont(headingFont);

  auto* create = new QPushButton(QStringLiteral("Create a New Project"), this);
  create->setObjectName(QStringLiteral("btnNew"));
  auto* load = new QPushButton(QStringLiteral("Load an Existing Project"), this);
  load->setObjectName(QStringLiteral("btnLoad"));
  auto* abort = new QPushButton(QStringLiteral("Abort"), this);
  abort->setObjectName(QStringLiteral("btnAbort"));
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  for (QPushButton* b : {create, load, abort, help}) b->setMinimumHeight(30);
  create->setDefault(true);

  historyLabel_ = new QLabel(QStringLiteral("History:"), this);
  historyLabel_->setObjectName(QStringLiteral("lblHistory"));
  historyLabel_->setVisible(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addSpacing(8);
  layout->addWidget(create);
  layout->addWidget(load);
  layout->addSpacing(6);
  layout->addWidget(historyLabel_);
  for (int k = 0; k < 4; ++k) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("btnHistory%1").arg(k + 1));
    button->setVisible(false);
    connect(button, &QPushButton::clicked, this, [this, k] { HistoryClicked(k); });
    historyButtons_[static_cast<size_t>(k)] = button;
    layout->addWidget(button);
  }
  layout->addSpacing(6);
  askAtStart_ = new QCheckBox(QStringLiteral("Ask at every start"), this);
  askAtStart_->setObjectName(QStringLiteral("chAskAtStart"));
  askAtStart_->setChecked(true);
  layout->addWidget(askAtStart_);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(abort);
  bottom->addWidget(help);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(340);

  connect(create, &QPushButton::clicked, this, &QDialog::accept);
  connect(load, &QPushButton::clicked, this, &NewProjectBox::LoadClicked);
  connect(abort, &QPushButton::clicked, this, &QDialog::reject);
  OpenHelpOnClick(help);
  // Down the box as it reads: the history buttons stand between Load and Abort.
  QWidget* previous = load;
  for (QPushButton* b : historyButtons_) {
    setTabOrder(previous, b);
    previous = b;
  }
  setTabOrder(previous, askAtStart_);
  setTabOrder(askAtStart_, abort);
  setTabOrder(abort, help);
  DeclareWindow(this, 2);

  FillHistoryButtons();
  create->setFocus();
}

bool NewProjectBox::AskAtStart() const {
  return askAtStart_->isChecked();
}

void NewProjectBox::SetAskAtStart(bool ask) {
  askAtStart_->setChecked(ask);
}

bool NewProjectBox::event(QEvent* event) {
  // The history may have changed since the box was last active.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
    FillHistoryButtons();
  return QDialog::event(event);
}

void NewProjectBox::FillHistoryButtons() {
  const QStringList captions = hooks_.historyCaptions ? hooks_.historyCaptions() : QStringList();
  bool any = false;
  for (int k = 0; k < 4; ++k) {
    QPushButton* button = historyButtons_[static_cast<size_t>(k)];
    const QString caption = k < captions.size() ? captions[k] : QString();
    if (caption.isEmpty()) {
      button->setVisible(false);
      continue;
    }
    const QString path = caption.mid(4);  // without "&1: "
    button->setToolTip(path);
    // Numbered as in the Project menu, which gives each its access key.
    button->setText(QStringLiteral("&%1: ").arg(k + 1) +
                    QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setVisible(true);
    any = true;
  }
  historyLabel_->setVisible(any);
}

void NewProjectBox::LoadClicked() {
  const QString folder = hooks_.projectFolder ? hooks_.projectFolder() : QString();
  const QString path = AskProjectToOpen(this, folder);
  if (!path.isEmpty()) Open(path);
}

void NewProjectBox::HistoryClicked(int index) {
  const QString path = historyButtons_[static_cast<size_t>(index)]->toolTip();
  if (!QFileInfo(path).isFile()) {
    ShowError(this, QStringLiteral("File no longer exists or File Error!"));
    return;
  }
  Open(path);
}

void NewProjectBox::Open(const QString& path) {
  setEnabled(false);
  if (hooks_.openProject) hooks_.openProject(path);
  setEnabled(true);
  accept();
}

}  // namespace veltaro::app
