// The main window's side of the project and settings files: New, Save, Load, the four history
// entries, the missing-file prompt, unsaved changes and their recovery, and the settings read at
// start and written at the end.

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QUrl>

#include "app/mainwindow/MainWindow.h"
#include "app/project/FileDialogs.h"
#include "app/project/SaveChangesQuestion.h"
#include "app/settings/SettingsLocation.h"
#include "app/widgets/MessageBoxes.h"
#include "engine/persistence/History.h"
#include "engine/persistence/NewProject.h"
#include "engine/persistence/OpenProject.h"
#include "engine/persistence/ProjectFile.h"
#include "engine/persistence/ProjectSnapshot.h"
#include "engine/persistence/ProposedProjectName.h"
#include "engine/persistence/RecoveryFile.h"
#include "engine/persistence/Settings.h"

namespace veltaro::app {

std::string SettingsLocation() {
  return SettingsFilePath();
}

namespace {

// The wait cursor for as long as a file is read or written.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// A placement from another screen layout would leave the window out of reach; put it where it
// can be seen.
QRect OnScreen(const QRect& wanted) {
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().intersects(wanted)) return wanted;
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return wanted;
  QRect placed(QPoint(0, 0), wanted.size().boundedTo(primary->availableGeometry().size()));
  placed.moveCenter(primary->availableGeometry().center());
  return placed;
}

ProjectReadHooks ReadHooks(QWidget* parent) {
  ProjectReadHooks hooks;
  hooks.show = [parent](const Message& message) {
    QApplication::restoreOverrideCursor();
    ShowMessage(parent, message);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  };
  hooks.locate = [parent](const LocateFileRequest& request) -> std::optional<std::string> {
    QApplication::restoreOverrideCursor();
    ShowMessage(parent, request.message);
    const QString chosen = AskIesFile(
        parent,
        QString::fromUtf8(kLocateFileTitle.data(), static_cast<qsizetype>(kLocateFileTitle.size())),
        QString::fromStdString(request.initialFolder), QString::fromStdString(request.fileName));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
  };
  return hooks;
}

}  // namespace

void MainWindow::ReadSettingsAtStart() {
  if (options_.settingsPath.empty()) return;
  SettingsRecord record;
  const Status status = ReadSettings(*model_, record, options_.settingsPath, ExecutableFolder());
  SyncPlotChecks();
  if (QFileInfo::exists(QString::fromStdString(options_.settingsPath))) {
    // Left and Top place the frame, Width and Height size the inside, as they were written.
    const QRect placed = OnScreen(
        QRect(record.Left, record.Top, std::max(record.Width, 200), std::max(record.Height, 150)));
    move(placed.topLeft());
    resize(placed.size());
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // A first start: room for the result windows, should the window be restored from maximised.
    QRect placed(QPoint(0, 0), QSize(1024, 720).boundedTo(screen->availableGeometry().size()));
    placed.moveCenter(screen->availableGeometry().center());
    setGeometry(placed);
  }
  switch (record.State) {
    case WindowState::Maximised:
      stateAtStart_ = Qt::WindowMaximized;
      break;
    case WindowState::Minimised:
      stateAtStart_ = Qt::WindowMinimized;
      break;
    case WindowState::Normal:
      stateAtStart_ = Qt::WindowNoState;
      break;
  }
  SetHistoryCaptions(record.History);
  if (!status) startupMessage_ = status.message;
}

void MainWindow::WriteSettingsAtEnd() {
  if (options_.settingsPath.empty()) return;
  SettingsRecord record;
  const bool maximised = isMaximized();
  const bool minimised = isMinimized();
  record.State = maximised   ? WindowState::Maximised
                 : minimised ? WindowState::Minimised
                             : WindowState::Normal;
  // The normal placement, so that the next start can restore it from the maximised state too.
  QRect placement = (maximised || minimised) ? normalGeometry() : geometry();
  if (!placement.isValid()) placement = geometry();
  const QPoint frame = geometry().topLeft() - pos();  // the title bar and border above and left
  record.Left = placement.x() - frame.x();
  record.Top = placement.y() - frame.y();
  record.Width = placement.width();
  record.Height = placement.height();
  record.History = HistoryCaptions();
  const Status status = WriteSettings(*model_, record, options_.settingsPath);
  settingsWritten_ = true;
  if (!status) ShowMessage(isVisible() ? this : nullptr, status.message);
}

void MainWindow::PushRecentProject() {
  SetHistoryCaptions(veltaro::PushRecentProject(HistoryCaptions(), model_->ProjectFileName));
}

void MainWindow::SaveProject() {
  const QString path =
      AskProjectToSave(this, QString::fromStdString(model_->PathToIESFiles),
                       QString::fromStdString(ProposedProjectName(model_->ProjectFileName)));
  if (path.isEmpty()) return;
  const std::string previous = model_->ProjectFileName;
  model_->ProjectFileName = path.toStdString();
  Status status;
  {
    WaitCursor wait;
    status = WriteProjectFile(*model_);
  }
  if (!status) {
    // The project was not saved there, so it is not that file's project either.
    model_->ProjectFileName = previous;
    ShowMessage(this, status.message);
    return;
  }
  MarkSaved();
  PushRecentProject();
}

bool MainWindow::IsModified() const {
  return ProjectSnapshot(*model_) != savedSnapshot_;
}

void MainWindow::MarkSaved() {
  savedSnapshot_ = ProjectSnapshot(*model_);
  settledSnapshot_.reset();
  RefreshModifiedMark();
}

bool MainWindow::SaveBeforeReplacing() {
  if (model_->ProjectFileName.empty()) {
    SaveProject();
    return !IsModified();
  }
  Status status;
  {
    WaitCursor wait;
    status = WriteProjectFile(*model_);
  }
  if (!status) {
    ShowMessage(this, status.message);
    return false;
  }
  MarkSaved();
  PushRecentProject();
  return true;
}

bool MainWindow::SettleUnsavedChanges() {
  if (!IsModified()) return true;
  switch (AskToSaveChanges(this, QString::fromStdString(model_->Name),
                           QString::fromStdString(model_->ProjectFileName))) {
    case SaveChangesAnswer::Save:
      return SaveBeforeReplacing();
    case SaveChangesAnswer::Discard:
      return true;
    case SaveChangesAnswer::Cancel:
      break;
  }
  return false;
}

void MainWindow::NewProject() {
  if (!SettleUnsavedChanges()) return;
  StartNewProject(*model_);
  MarkSaved();
  UpdateCaption();
  SyncPlotChecks();
}

void MainWindow::LoadProject(const QString& chosen) {
  if (!SettleUnsavedChanges()) return;
  const QString path = chosen.isEmpty()
                           ? AskProjectToOpen(this, QString::fromStdString(model_->PathToIESFiles))
                           : chosen;
  if (!path.isEmpty()) OpenProject(path);
}

std::string MainWindow::RecoveryPath() const {
  return options_.settingsPath.empty() ? std::string() : RecoveryFilePath(options_.settingsPath);
}

void MainWindow::WriteRecovery() {
  const std::string path = RecoveryPath();
  if (path.empty() || !IsModified()) return;
  // Nobody is left to tell should this fail; the program is ending either way.
  (void)WriteRecoveryFile(*model_, path);
}

bool MainWindow::SettleBeforeSessionEnds(bool mayAsk) {
  if (!IsModified()) return true;
  if (!mayAsk) {
    WriteRecovery();
    return true;
  }
  if (!SettleUnsavedChanges()) return false;
  // The windows may be closed once the session goes on ending; the answer holds for them.
  settledSnapshot_ = ProjectSnapshot(*model_);
  return true;
}

void MainWindow::CommitSessionData(QSessionManager& manager) {
  const bool mayAsk = IsModified() && manager.allowsInteraction();
  const bool go = SettleBeforeSessionEnds(mayAsk);
  if (mayAsk) manager.release();
  if (!go) manager.cancel();
}

bool MainWindow::OfferRecoveredProject() {
  const std::string path = RecoveryPath();
  if (path.empty()) return false;
  const std::optional<RecoveredProject> found = PeekRecoveryFile(path);
  if (!found) return false;
  QMessageBox box(this);
  box.setObjectName(QStringLiteral("RecoveryBox"));
  box.setIcon(QMessageBox::Question);
  box.setWindowTitle(QApplication::applicationDisplayName());
  box.setText(QStringLiteral("Veltaro was shut down while \"%1\" had changes that were not saved.")
                  .arg(QString::fromStdString(found->name)));
  box.setInformativeText(QStringLiteral("Open the project as it was then?"));
  QPushButton* open = box.addButton(QStringLiteral("&Open"), QMessageBox::AcceptRole);
  open->setObjectName(QStringLiteral("btnOpenRecovered"));
  QPushButton* discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
  discard->setObjectName(QStringLiteral("btnDiscardRecovered"));
  box.setDefaultButton(open);
  box.setEscapeButton(discard);
  box.exec();
  if (box.clickedButton() != open) {
    QFile::remove(QString::fromStdString(path));
    return false;
  }
  Status status;
  {
    WaitCursor wait;
    status = ReadRecoveryFile(*model_, path, ReadHooks(this));
  }
  if (!status) {
    // Kept, so that nothing of it is lost; it is offered again next time.
    ShowMessage(this, Message(status.message).WithDetail(path));
    return false;
  }
  QFile::remove(QString::fromStdString(path));
  // It was not saved: it differs from its file, or is a project that never had one.
  savedSnapshot_.clear();
  UpdateCaption();
  SyncPlotChecks();
  if (!model_->ProjectFileName.empty()) PushRecentProject();
  return true;
}

bool MainWindow::AfterOpen(const Status& status) {
  if (!status) {
    ShowMessage(this, status.message);
    return false;
  }
  settledSnapshot_.reset();
  UpdateCaption();
  SyncPlotChecks();
  PushRecentProject();
  return true;
}

bool MainWindow::OpenProject(const QString& path) {
  // The reader would take a missing file for an empty project.
  if (!QFileInfo::exists(path)) {
    ShowMessage(this, Message::Error("File " + path.toStdString() + " does not exist!"));
    return false;
  }
  Status status;
  std::string asRead;
  {
    WaitCursor wait;
    status = veltaro::OpenProject(*model_, path.toStdString(), ReadHooks(this), &asRead);
  }
  if (status) savedSnapshot_ = std::move(asRead);
  return AfterOpen(status);
}

namespace {

// The first project file among the dropped ones, or empty.
QString DroppedProject(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    const QFileInfo file(url.toLocalFile());
    if (url.isLocalFile() && file.suffix().compare(QLatin1String("krv"), Qt::CaseInsensitive) == 0)
      return file.filePath();
  }
  return {};
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedProject(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedProject(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // Opened once the drop is over: the file manager waits for it to end, and opening may ask.
  QTimer::singleShot(0, this, [this, path] { LoadProject(path); });
}

void MainWindow::OpenRecentProject(int index) {
  if (!SettleUnsavedChanges()) return;
  const std::string caption = HistoryCaptions()[static_cast<size_t>(index)];
  projectMenu_->menuAction()->setEnabled(false);
  Status status;
  std::string asRead;
  {
    WaitCursor wait;
    status = OpenHistoryEntry(*model_, caption, ReadHooks(this), &asRead);
  }
  if (status) savedSnapshot_ = std::move(asRead);
  AfterOpen(status);
  projectMenu_->menuAction()->setEnabled(true);
}

}  // namespace veltaro::app
