#pragma once

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/mainwindow/CalculationDialogs.h"
#include "app/results/MeasurementFiles.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProfileFile.h"

class QAction;
class QMdiArea;
class QMenu;
class QSessionManager;
class QTimer;

namespace veltaro::app {

class ProgressSession;
class ResultWindow;
class IndoorOutdoorBox;

// The main window: the workspace that holds the result windows, the menus, the start-up
// questions and the calculation commands. It owns the one project model.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  struct Options {
    // The settings file read at creation and written when the window closes; empty: none.
    std::string settingsPath;
    // What the calculation and print commands open; the commands run without dialogs, and
    // "&Print" is disabled, where none is given.
    CalculationDialogs indoorDialogs;
    CalculationDialogs outdoorDialogs;
    PrintCommand print;
    // How the dialogs ask for photometric files; the system's file dialog when empty.
    IesFileChooser chooseIesFile;
    // How the result windows' measurement commands ask for their files; Qt's file dialog when
    // empty.
    FileChooser chooseMeasurementFile;
    // A project named on the command line: opened in place of the start-up questions, which
    // come as usual should it fail to open.
    QString projectAtStart;
  };

  // Reads the settings and builds the menus; shows nothing modal.
  explicit MainWindow(Options options, QWidget* parent = nullptr);
  MainWindow() : MainWindow(Options{}) {}
  ~MainWindow() override;

  // Shows the window in the state the settings file gave (normal, maximised or minimised).
  void ShowAsSettingsSay();

  // The start-up sequence after the window is on screen: 100 ms later the project given at start,
  // or an empty project; the new-project box and the indoor-or-outdoor box only when the user
  // asked for them at every start. The About box is in the menu only.
  void Start();

  ProjectModel& Model() { return *model_; }
  QMdiArea* Workspace() const { return workspace_; }
  QMenu* WindowMenu() const { return windowMenu_; }
  QMenu* ProjectMenu() const { return projectMenu_; }
  // The latest completed calculation, or null before the first.
  std::shared_ptr<const CalculationResult> LatestResult() const { return latest_; }

  // "Project: " + the project's name, marked while the project has unsaved changes.
  void UpdateCaption();

  // Whether the project differs from the file it was read from or last written to (for a project
  // never saved: from the new project it started as).
  bool IsModified() const;
  // Asked before the project is replaced or the program ends, when there are unsaved changes:
  // "Save changes to ...?". True when the way is clear (saved, or the changes discarded); false
  // when the user keeps the project as it is (Cancel, or a save that did not happen).
  bool SettleUnsavedChanges();
  // The end of the desktop session: the question when the session lets the program ask, and
  // otherwise the recovery file, which the next start offers. False when the user cancels.
  bool SettleBeforeSessionEnds(bool mayAsk);
  // Where unsaved work goes when the program is shut down at once; empty without a settings file.
  std::string RecoveryPath() const;

  // The four history entries of the Project menu, "&1: path" or empty, newest first.
  std::array<std::string, 4> HistoryCaptions() const;
  void SetHistoryCaptions(const std::array<std::string, 4>& captions);
  QStringList HistoryCaptionList() const;
  // Puts ProjectFileName at the top of the history.
  void PushRecentProject();

  // The menu commands.
  void NewProject();
  void EditDescription();
  // Save writes the project's own file, atomically; a project without one asks as Save As does.
  void SaveProject();
  // Asks where, with the overwrite question, and writes the project there.
  void SaveProjectAs();
  // A path given (a file dropped on the window) stands for the file dialog's answer.
  void LoadProject(const QString& chosen = QString());
  void OpenRecentProject(int index);
  void RunIndoorCalculation();
  void RunOutdoorCalculation();
  void PrintReport();
  void Configure();
  void ShowAbout();
  void CloseActiveResultWindow();

  // Opens the project at a path; failures, a missing file among them, are shown in a box.
  bool OpenProject(const QString& path);

  // Opens the result windows of a completed calculation in the order 3D lux web, iso-lux,
  // tabulation, as the display options ask; returns them in that order.
  QList<ResultWindow*> ShowResults(ProgressSession& session,
                                   const std::shared_ptr<const CalculationResult>& result);

  // The result windows open now, in workspace order.
  QList<ResultWindow*> ResultWindows() const;
  ResultWindow* ActiveResultWindow() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateMenus();
  void FirstTick();
  void ShowInOutBox();
  // The status bar line of a new project: where to start, and the maintenance factor it plans
  // with.
  void ShowNewProjectHint();
  void RefreshWindowMenu();
  void PopulateWindowMenu();
  void ReadSettingsAtStart();
  void WriteSettingsAtEnd();
  void SyncPlotChecks();
  // The project is now what its file holds (or a new project): no unsaved changes.
  void MarkSaved();
  void RefreshModifiedMark();
  // Writes the project to its file without asking where; the file dialog for one never saved.
  bool SaveBeforeReplacing();
  void CommitSessionData(QSessionManager& manager);
  // Unsaved work written where the next start finds it; nothing when there is none.
  void WriteRecovery();
  // At start-up, after an earlier run was shut down with unsaved work: offers it; true when it
  // was opened.
  bool OfferRecoveredProject();
  // What follows opening a project: the caption, the plot check marks and the history; or the
  // failure's box.
  bool AfterOpen(const Status& status);
  // Builds the request of `kind` from the model and the dialogs' answers and runs it with the
  // progress indicator, then opens the windows; a refusal is shown instead.
  void Calculate(CalcKind kind, const CalculationAnswers& answers);

  Options options_;
  std::unique_ptr<ProjectModel> model_;
  std::shared_ptr<const CalculationResult> latest_;
  // Shared by every result window, so that each question opens in the folder last answered.
  std::shared_ptr<MeasurementFiles> measurementFiles_;
  QMdiArea* workspace_ = nullptr;
  QTimer* startTimer_ = nullptr;
  QMenu* projectMenu_ = nullptr;
  QMenu* configMenu_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  std::array<QAction*, 4> history_{};
  QAction* plotIsoLux_ = nullptr;
  QAction* plotLuxWeb_ = nullptr;
  QAction* plotTabulation_ = nullptr;
  QAction* print_ = nullptr;
  Qt::WindowState stateAtStart_ = Qt::WindowNoState;
  // A settings file that could not be read completely is reported once the window is up.
  std::optional<Message> startupMessage_;
  bool busy_ = false;
  bool settingsWritten_ = false;
  bool refreshingMark_ = false;
  // The start asks what to do only when the user said so the last time ("Ask at every start").
  bool askAtStart_ = false;
  // The preferences as the program started, with what the user chose since in Configure and the
  // Config menu: New starts from them, not from the project loaded last.
  ProfileFile preferences_;
  // What the project file would hold for the project as it was last read or written.
  std::string savedSnapshot_;
  // The project as it stood when the user answered the question at the end of the session.
  std::optional<std::string> settledSnapshot_;
  int shutDownHook_ = 0;
};

}  // namespace veltaro::app
