// The calculation commands of the main window: the family's dialogs on the user-interface
// thread, the engine sequence on worker threads under the progress indicator, then the result
// windows.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <optional>

#include "app/mainwindow/MainWindow.h"
#include "app/outdoor/WhichCourtBox.h"
#include "app/progress/ProgressSession.h"
#include "app/progress/ProgressWindow.h"
#include "app/results/ResultWindow.h"
#include "app/widgets/MessageBoxes.h"
#include "engine/indoor/IndoorCalculation.h"
#include "engine/outdoor/OutdoorCalculation.h"

namespace veltaro::app {

namespace {

// Keeps a second command from starting while one runs, whatever way the command ends.
class BusyGuard {
 public:
  explicit BusyGuard(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyGuard() { busy_ = false; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  bool& busy_;
};

}  // namespace

void MainWindow::RunIndoorCalculation() {
  if (busy_) return;
  BusyGuard guard(busy_);
  if (options_.indoorDialogs && !options_.indoorDialogs(this, *model_, options_.chooseIesFile))
    return;
  const bool quick = model_->IndoorQuickChosen;
  RunCalculation([quick](const ProjectModel& model, ProgressSink& progress) {
    const CalcKind kind = quick ? CalcKind::IndoorQuick : CalcKind::IndoorPointByPoint;
    return RunIndoorSequence(model, quick, progress, 0, model.QuantityOf(kind));
  });
}

void MainWindow::RunOutdoorCalculation() {
  if (busy_) return;
  BusyGuard guard(busy_);
  OutdoorRequest request;
  if (options_.outdoorDialogs) {
    if (!options_.outdoorDialogs(this, *model_, options_.chooseIesFile)) return;
    // Exactly the area the dialogs set: the court chosen there is not asked for again.
    request = DialogOutdoorRequest(*model_);
  } else {
    request.Kind = OutdoorKindOf(*model_);
    request.ChooseCourt = [](const std::vector<std::string>& items) {
      return AskWhichCourt(items);
    };
  }
  RunCalculation([request](const ProjectModel& model, ProgressSink& progress) {
    OutdoorRequest asked = request;
    asked.Quantity = model.QuantityOf(asked.Kind);
    return RunOutdoorSequence(model, asked, progress);
  });
}

void MainWindow::RunCalculation(const CalculationEngine& engine) {
  std::optional<Message> refusal;
  std::vector<Message> warnings;
  QList<QPointer<ResultWindow>> opened;
  {
    ProgressSession session(this);
    session.SetMessage(QStringLiteral("Calculating Luxes"));
    // The workers read a copy, so that nothing done on this thread meanwhile can reach them.
    const auto snapshot = std::make_shared<const ProjectModel>(*model_);
    std::optional<Result<CalculationResult>> outcome = session.Run<Result<CalculationResult>>(
        [&](ProgressSink& progress) { return engine(*snapshot, progress); });
    if (session.Cancelled()) return;  // back to idle; the previous results stand
    if (!outcome) {
      refusal = Message::Error("The calculation failed: " + session.FailureText());
    } else if (!outcome->ok()) {
      refusal = outcome->message();
    } else {
      // The grid is complete: from here on the run only opens windows.
      session.Window().SetCancelEnabled(false);
      auto result = std::make_shared<const CalculationResult>(std::move(outcome->value()));
      latest_ = result;
      warnings = result->Warnings;
      for (ResultWindow* w : ShowResults(session, result)) opened << w;
    }
  }
  // Windows opened while the main window was disabled could not be activated: activate them in
  // the order they opened, which stacks them so and leaves the last on top.
  for (const QPointer<ResultWindow>& w : opened)
    if (w && w->SubWindow()) workspace_->setActiveSubWindow(w->SubWindow());
  RefreshWindowMenu();
  // Boxes come once the main window is enabled again, so that they are usable.
  for (const Message& warning : warnings) ShowMessage(this, warning);
  if (refusal) ShowMessage(this, *refusal);
}

}  // namespace veltaro::app
