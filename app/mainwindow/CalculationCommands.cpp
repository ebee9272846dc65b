// The calculation commands of the main window: the family's dialogs and the calculation request
// on the user-interface thread, the request's run on worker threads under the progress indicator,
// then the result windows.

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
#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/calculation/RunCalculationRequest.h"
#include "engine/outdoor/OutdoorCalculationArea.h"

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
  CalculationAnswers answers;
  if (options_.indoorDialogs) {
    std::optional<CalculationAnswers> given =
        options_.indoorDialogs(this, *model_, options_.chooseIesFile);
    if (!given) return;
    answers = *given;
  }
  Calculate(model_->IndoorQuickChosen ? CalcKind::IndoorQuick : CalcKind::IndoorPointByPoint,
            answers);
}

void MainWindow::RunOutdoorCalculation() {
  if (busy_) return;
  BusyGuard guard(busy_);
  CalculationAnswers answers;
  if (options_.outdoorDialogs) {
    // The court chosen in the placement editor is not asked for again.
    std::optional<CalculationAnswers> given =
        options_.outdoorDialogs(this, *model_, options_.chooseIesFile);
    if (!given) return;
    answers = *given;
  }
  // The kind the dialogs left chosen.
  const CalcKind kind = OutdoorKindOf(*model_);
  if (!options_.outdoorDialogs)
    if (const std::vector<std::string> items = CourtsToChooseFrom(*model_, kind); !items.empty())
      answers.Court = AskWhichCourt(items);
  Calculate(kind, answers);
}

void MainWindow::Calculate(CalcKind kind, const CalculationAnswers& answers) {
  // The request holds its own copy of what it reads of the project: nothing done on this thread
  // meanwhile can reach the workers.
  Result<CalculationRequest> built = BuildCalculationRequest(*model_, kind, answers);
  if (!built) {
    ShowMessage(this, built.message());
    return;
  }
  const auto request = std::make_shared<const CalculationRequest>(std::move(built.value()));
  // The project as calculated, for the windows' measurement sheets: later edits do not reach it.
  const auto origin = std::make_shared<const ResultOrigin>(
      ResultOrigin{std::make_shared<const ProjectModel>(*model_), request});
  std::optional<Message> refusal;
  std::vector<Message> warnings;
  QList<QPointer<ResultWindow>> opened;
  {
    ProgressSession session(this);
    session.SetMessage(QStringLiteral("Calculating Luxes"));
    std::optional<Result<CalculationResult>> outcome = session.Run<Result<CalculationResult>>(
        [&](ProgressSink& progress) { return RunCalculationRequest(*request, progress); });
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
      if (!measurementFiles_)
        measurementFiles_ = std::make_shared<MeasurementFiles>(options_.chooseMeasurementFile);
      for (ResultWindow* w : ShowResults(session, result)) {
        w->SetOrigin(origin, measurementFiles_);
        opened << w;
      }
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
