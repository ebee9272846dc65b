#include "indoor/RunIndoorCalculation.h"

#include <memory>

#include "editors/EditorMessages.h"
#include "editors/TfrmPutLums.h"
#include "indoor/IndoorCalculation.h"
#include "indoor/TfrmIndoor.h"
#include "indoor/TfrmQuicky.h"

namespace veltaro::app {

CalculationJob MakeIndoorCalculationJob(const ProjectModel& model) {
  // A snapshot, so that nothing the user does meanwhile can change the tables under the workers.
  auto snapshot = std::make_shared<const ProjectModel>(model);
  return [snapshot](ProgressSink& progress) {
    return RunIndoorSequence(*snapshot, snapshot->IndoorQuickChosen, progress);
  };
}

bool RunIndoorDialogs(QWidget* parent, ProjectModel& model) {
  {
    TfrmIndoor room(model, parent);
    if (room.exec() != QDialog::Accepted) return false;
  }
  const bool quick = model.IndoorQuickChosen;
  if (quick) {
    TfrmQuicky layout(model, parent);
    if (layout.exec() != QDialog::Accepted) return false;
  } else {
    TfrmPutLums editor(model, parent);
    if (editor.exec() != QDialog::Accepted) return false;
  }
  // Said before any progress window appears: there is nothing to calculate.
  if (model.List(quick ? CalcKind::IndoorQuick : CalcKind::IndoorPointByPoint).Count < 1) {
    ShowEditorInformation(parent, QStringLiteral("No Luminaires in Room!"));
    return false;
  }
  return true;
}

bool RunIndoorCalculation(ProjectModel& model, const CalculationRunner& runner, QWidget* parent) {
  if (!RunIndoorDialogs(parent, model)) return false;
  if (runner) runner(MakeIndoorCalculationJob(model));
  return true;
}

}  // namespace veltaro::app
