#include "app/mainwindow/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>

#include <utility>

#include "app/help/HelpKey.h"
#include "app/mainwindow/CalculationDialogs.h"
#include "app/mainwindow/CommandKeys.h"
#include "app/progress/ProgressWindow.h"
#include "app/project/ProjectDescriptionDialog.h"
#include "app/results/ResultActions.h"
#include "app/results/ResultWindow.h"
#include "app/settings/ConfigureDialog.h"
#include "app/startup/AboutBox.h"
#include "app/startup/IndoorOutdoorBox.h"
#include "app/startup/NewProjectBox.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/ScreenFit.h"
#include "engine/core/DecimalText.h"
#include "engine/persistence/NewProject.h"
#include "engine/persistence/ProjectSnapshot.h"
#include "engine/persistence/Settings.h"

namespace veltaro::app {

namespace {

QAction* AddAction(QWidget* to, const char* name, const QString& text,
                   const QKeySequence& shortcut = QKeySequence()) {
  auto* action = new QAction(text, to);
  action->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  to->addAction(action);
  return action;
}

}  // namespace

MainWindow::MainWindow(Options options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)), model_(std::make_unique<ProjectModel>()) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Veltaro Calc"));
  workspace_ = new QMdiArea(this);
  workspace_->setObjectName(QStringLiteral("mdiArea"));
  workspace_->setBackground(QColor(0, 128, 128));
  workspace_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  workspace_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(workspace_);
  resize(FittedToScreen(this, QSize(1024, 720)));

  startTimer_ = new QTimer(this);
  startTimer_->setObjectName(QStringLiteral("Timer1"));
  startTimer_->setSingleShot(true);
  startTimer_->setInterval(100);
  connect(startTimer_, &QTimer::timeout, this, &MainWindow::FirstTick);

  CreateMenus();
  // The settings come first: they fill the model, the plot check marks, the window's placement
  // and the history.
  ReadSettingsAtStart();
  model_->Name = std::string(kNewProjectName);
  model_->Model.clear();
  // New starts from these, whatever project is loaded meanwhile.
  WritePreferences(*model_, preferences_);
  MarkSaved();
  UpdateCaption();
  for (int k = 0; k < 4; ++k)
    history_[static_cast<size_t>(k)]->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + k)));

  connect(workspace_, &QMdiArea::subWindowActivated, this, &MainWindow::RefreshWindowMenu);
  workspace_->viewport()->installEventFilter(this);
  RefreshWindowMenu();
  setAcceptDrops(true);
  // The first topic introduces the program and leads to all the others.
  SetHelpContext(this, 1);

  // Whatever a command changed shows in the caption once it is over.
  connect(menuBar(), &QMenuBar::triggered, this, &MainWindow::RefreshModifiedMark,
          Qt::QueuedConnection);
  connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::CommitSessionData);
  shutDownHook_ = AddShutDownHook([this] { WriteRecovery(); });
}

MainWindow::~MainWindow() {
  RemoveShutDownHook(shutDownHook_);
  if (!settingsWritten_) WriteSettingsAtEnd();
  // The workspace outlives this part of the object while QWidget tears the children down; its
  // closing sub-windows must not call back into a half-destroyed main window.
  workspace_->disconnect(this);
  workspace_->viewport()->removeEventFilter(this);
}

void MainWindow::CreateMenus() {
  QMenuBar* bar = menuBar();

  projectMenu_ = bar->addMenu(QStringLiteral("Pr&oject"));
  projectMenu_->setObjectName(QStringLiteral("Project1"));
  connect(
      AddAction(projectMenu_, "New1", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N)),
      &QAction::triggered, this, &MainWindow::NewProject);
  connect(AddAction(projectMenu_, "Description1", QStringLiteral("&Description"),
                    QKeySequence(Qt::CTRL | Qt::Key_D)),
          &QAction::triggered, this, &MainWindow::EditDescription);
  connect(
      AddAction(projectMenu_, "Save1", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S)),
      &QAction::triggered, this, &MainWindow::SaveProject);
  QAction* saveAs = AddAction(projectMenu_, "SaveAs1", QStringLiteral("Save &As..."));
  saveAs->setShortcuts(
      CommandKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), QKeySequence::SaveAs));
  connect(saveAs, &QAction::triggered, this, &MainWindow::SaveProjectAs);
  QAction* load = AddAction(projectMenu_, "Load1", QStringLiteral("&Load"));
  // Ctrl+L as before, beside the desktop's Open.
  QList<QKeySequence> loadKeys =
      CommandKeys(QKeySequence(Qt::CTRL | Qt::Key_O), QKeySequence::Open);
  loadKeys << QKeySequence(Qt::CTRL | Qt::Key_L);
  load->setShortcuts(loadKeys);
  connect(load, &QAction::triggered, this, [this] { LoadProject(); });
  projectMenu_->addSeparator();
  for (int k = 0; k < 4; ++k) {
    const QByteArray name = "History" + QByteArray::number(k + 1);
    QAction* entry = AddAction(projectMenu_, name.constData(), QString());
    entry->setVisible(false);
    connect(entry, &QAction::triggered, this, [this, k] { OpenRecentProject(k); });
    history_[static_cast<size_t>(k)] = entry;
  }

  connect(AddAction(bar, "IndoorCalc1", QStringLiteral("&Indoor Calculation")), &QAction::triggered,
          this, &MainWindow::RunIndoorCalculation);
  // "Pr&oject" has the O.
  connect(AddAction(bar, "OutdoorCalc1", QStringLiteral("O&utdoor Calculation")),
          &QAction::triggered, this, &MainWindow::RunOutdoorCalculation);
  print_ = AddAction(bar, "Print1", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(print_, &QAction::triggered, this, &MainWindow::PrintReport);

  configMenu_ = bar->addMenu(QStringLiteral("&Config"));
  configMenu_->setObjectName(QStringLiteral("Config1"));
  connect(AddAction(configMenu_, "Configure1", QStringLiteral("&Configure Veltaro")),
          &QAction::triggered, this, &MainWindow::Configure);
  configMenu_->addSeparator();
  plotIsoLux_ = AddAction(configMenu_, "PlotIsoLux1", QStringLiteral("Plot &IsoLux Diagram"));
  plotLuxWeb_ = AddAction(configMenu_, "PlotLuxWeb1", QStringLiteral("Plot &3D Lux Web"));
  plotTabulation_ =
      AddAction(configMenu_, "PlotTabulation1", QStringLiteral("Plot Illuminance &Tabulation"));
  for (QAction* plot : {plotIsoLux_, plotLuxWeb_, plotTabulation_}) plot->setCheckable(true);
  connect(plotIsoLux_, &QAction::triggered, this, [this](bool on) {
    model_->IsoLuxPlot = on;
    TakeChosenPreferences(*model_, preferences_);
  });
  connect(plotLuxWeb_, &QAction::triggered, this, [this](bool on) {
    model_->LuxWebPlot3D = on;
    TakeChosenPreferences(*model_, preferences_);
  });
  connect(plotTabulation_, &QAction::triggered, this, [this](bool on) {
    model_->LuxGridPlot = on;
    TakeChosenPreferences(*model_, preferences_);
  });
  // Ctrl+A drops the Config menu down.
  auto* configKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this);
  connect(configKey, &QShortcut::activated, this,
          [this] { menuBar()->setActiveAction(configMenu_->menuAction()); });

  windowMenu_ = bar->addMenu(QStringLiteral("&Window"));
  windowMenu_->setObjectName(QStringLiteral("Window1"));
  connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::PopulateWindowMenu);
  PopulateWindowMenu();

  connect(AddAction(bar, "About1", QStringLiteral("&About")), &QAction::triggered, this,
          &MainWindow::ShowAbout);
  // The desktop's Quit: Ctrl+X is Cut everywhere else.
  QAction* exit = AddAction(bar, "Exit1", QStringLiteral("E&xit"));
  exit->setShortcuts(CommandKeys(QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence::Quit));
  connect(exit, &QAction::triggered, this, &QWidget::close);

  SyncPlotChecks();
}

void MainWindow::SyncPlotChecks() {
  plotIsoLux_->setChecked(model_->IsoLuxPlot);
  plotLuxWeb_->setChecked(model_->LuxWebPlot3D);
  plotTabulation_->setChecked(model_->LuxGridPlot);
  print_->setEnabled(static_cast<bool>(options_.print));
}

void MainWindow::PopulateWindowMenu() {
  windowMenu_->clear();
  const bool any = !workspace_->subWindowList().isEmpty();
  // The desktop's Close and Copy: a user copying a value out of a field must not lose a window.
  QAction* close = AddAction(windowMenu_, "CloseWindow1", QStringLiteral("C&lose Window"));
  close->setShortcuts(CommandKeys(QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence::Close));
  connect(close, &QAction::triggered, this, &MainWindow::CloseActiveResultWindow);
  windowMenu_->addSeparator();
  close->setEnabled(any);
  // A window of a picture alone (the road lighting) saves and copies its picture too.
  for (QAction* a : AddResultActions(windowMenu_, [this]() -> PictureWindow* {
         QMdiSubWindow* sub = workspace_->activeSubWindow();
         return sub ? qobject_cast<PictureWindow*>(sub->widget()) : nullptr;
       }))
    a->setEnabled(any && (!NeedsResultWindow(a->objectName()) || ActiveResultWindow()));

  const QList<QMdiSubWindow*> windows = workspace_->subWindowList();
  if (windows.isEmpty()) return;
  windowMenu_->addSeparator();
  auto* group = new QActionGroup(windowMenu_);
  for (int k = 0; k < windows.size(); ++k) {
    QMdiSubWindow* sub = windows[k];
    QString title = sub->windowTitle();
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    const QString text = k < 9 ? QStringLiteral("&%1 %2").arg(k + 1).arg(title) : title;
    QAction* item = windowMenu_->addAction(text);
    item->setCheckable(true);
    item->setChecked(sub == workspace_->activeSubWindow());
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, sub] { workspace_->setActiveSubWindow(sub); });
  }
}

void MainWindow::RefreshWindowMenu() {
  const bool any = !workspace_->subWindowList().isEmpty();
  // On the menu itself: its action follows the menu whenever the main window is re-enabled.
  windowMenu_->setEnabled(any);
  // Keep the shortcuts of the menu's commands in step with what they can act on.
  PopulateWindowMenu();
}

void MainWindow::UpdateCaption() {
  // "[*]" is where the desktop shows the mark of unsaved changes.
  setWindowTitle(QStringLiteral("Project: ") + QString::fromStdString(model_->Name) +
                 QStringLiteral("[*]"));
  RefreshModifiedMark();
}

void MainWindow::RefreshModifiedMark() {
  setWindowModified(IsModified());
}

void MainWindow::changeEvent(QEvent* event) {
  // A dialog that edited the project has closed, or a calculation has ended.
  if ((event->type() == QEvent::ActivationChange && isActiveWindow()) ||
      (event->type() == QEvent::EnabledChange && isEnabled()))
    RefreshModifiedMark();
  // A maximised result window writes its caption into the main window's and hands it its own
  // modified state, which is never set; the project's mark is put back.
  if ((event->type() == QEvent::ModifiedChange || event->type() == QEvent::WindowTitleChange) &&
      !refreshingMark_) {
    refreshingMark_ = true;
    RefreshModifiedMark();
    refreshingMark_ = false;
  }
  QMainWindow::changeEvent(event);
}

std::array<std::string, 4> MainWindow::HistoryCaptions() const {
  std::array<std::string, 4> captions;
  for (size_t k = 0; k < 4; ++k) captions[k] = history_[k]->data().toString().toStdString();
  return captions;
}

QStringList MainWindow::HistoryCaptionList() const {
  QStringList list;
  for (const std::string& caption : HistoryCaptions()) list << QString::fromStdString(caption);
  return list;
}

void MainWindow::SetHistoryCaptions(const std::array<std::string, 4>& captions) {
  for (size_t k = 0; k < 4; ++k) {
    const QString caption = QString::fromStdString(captions[k]);
    QAction* entry = history_[k];
    entry->setData(caption);
    // The "&1: " prefix gives the access key; an ampersand in the path is shown as it is.
    QString text =
        caption.left(4) + QString(caption.mid(4)).replace(QLatin1Char('&'), QStringLiteral("&&"));
    entry->setText(text);
    entry->setVisible(!caption.isEmpty());
  }
}

void MainWindow::ShowAsSettingsSay() {
  switch (stateAtStart_) {
    case Qt::WindowMaximized:
      showMaximized();
      break;
    case Qt::WindowMinimized:
      showMinimized();
      break;
    default:
      showNormal();
      break;
  }
}

void MainWindow::Start() {
  if (startupMessage_) {
    ShowMessage(this, *startupMessage_);
    startupMessage_.reset();
  }
  // The About box is in the menu; a start goes straight to work.
  startTimer_->start();
}

void MainWindow::FirstTick() {
  startTimer_->stop();
  if (OfferRecoveredProject()) return;
  if (!options_.projectAtStart.isEmpty() && OpenProject(std::exchange(options_.projectAtStart, {})))
    return;
  ShowNewProjectHint();
  if (!askAtStart_) return;
  NewProjectBox::Hooks hooks;
  hooks.historyCaptions = [this] { return HistoryCaptionList(); };
  hooks.openProject = [this](const QString& path) { OpenProject(path); };
  hooks.projectFolder = [this] { return QString::fromStdString(model_->PathToIESFiles); };
  NewProjectBox box(std::move(hooks), this);
  box.SetAskAtStart(askAtStart_);
  const int answer = box.exec();
  askAtStart_ = box.AskAtStart();
  if (answer != QDialog::Accepted) return;
  ShowInOutBox();
}

void MainWindow::ShowNewProjectHint() {
  statusBar()->showMessage(
      QStringLiteral("New project, planned with a maintenance factor of %1 (Config, Configure "
                     "Veltaro). Indoor or Outdoor Calculation starts a calculation; the Project "
                     "menu holds the recent projects.")
          .arg(QString::fromStdString(FormatPlainNumber(model_->MaintainanceFactor))));
}

void MainWindow::ShowInOutBox() {
  auto* box = new IndoorOutdoorBox(QString::fromStdString(model_->Name), this);
  box->setModal(true);
  connect(box, &QDialog::finished, box, &QObject::deleteLater);
  connect(box, &IndoorOutdoorBox::IndoorChosen, this, [this, box] {
    box->hide();
    RunIndoorCalculation();
    box->deleteLater();
  });
  connect(box, &IndoorOutdoorBox::OutdoorChosen, this, [this, box] {
    box->hide();
    RunOutdoorCalculation();
    box->deleteLater();
  });
  box->show();
}

void MainWindow::EditDescription() {
  ProjectDescriptionDialog dialog(
      *model_, [this](const QString&) { UpdateCaption(); }, this);
  dialog.exec();
}

void MainWindow::Configure() {
  ConfigureDialog dialog(*model_, this);
  // What the user sets here holds for the projects that follow, not only this one.
  if (dialog.exec() == QDialog::Accepted) TakeChosenPreferences(*model_, preferences_);
}

void MainWindow::ShowAbout() {
  AboutBox about(this);
  about.exec();
}

void MainWindow::PrintReport() {
  if (options_.print) options_.print(this, *model_);
}

void MainWindow::CloseActiveResultWindow() {
  if (QMdiSubWindow* sub = workspace_->activeSubWindow()) sub->close();
}

QList<ResultWindow*> MainWindow::ResultWindows() const {
  QList<ResultWindow*> windows;
  for (QMdiSubWindow* sub : workspace_->subWindowList())
    if (auto* draw = qobject_cast<ResultWindow*>(sub->widget())) windows << draw;
  return windows;
}

ResultWindow* MainWindow::ActiveResultWindow() const {
  QMdiSubWindow* sub = workspace_->activeSubWindow();
  return sub ? qobject_cast<ResultWindow*>(sub->widget()) : nullptr;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A result window came or went: the Window menu follows once the workspace has caught up.
  if (watched == workspace_->viewport() &&
      (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved))
    QTimer::singleShot(0, this, &MainWindow::RefreshWindowMenu);
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (busy_) {
    // A calculation is running; Shut Down on the progress indicator is the way out.
    event->ignore();
    return;
  }
  const bool answered = settledSnapshot_ && *settledSnapshot_ == ProjectSnapshot(*model_);
  if (!answered && !SettleUnsavedChanges()) {
    event->ignore();
    return;
  }
  WriteSettingsAtEnd();
  settingsWritten_ = true;
  event->accept();
}

}  // namespace veltaro::app
