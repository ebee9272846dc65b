#include "indoor/RunIndoorDialogs.h"

#include "core/MessageBoxes.h"
#include "core/ProjectModel.h"
#include "editors/TfrmPutLums.h"
#include "indoor/TfrmIndoor.h"
#include "indoor/TfrmQuicky.h"

namespace veltaro::app {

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
    ShowInformation(parent, QStringLiteral("No Luminaires in Room!"));
    return false;
  }
  return true;
}

}  // namespace veltaro::app
