#include "app/indoor/RunIndoorDialogs.h"

#include "app/editors/PointByPointEditor.h"
#include "app/indoor/QuickLayoutDialog.h"
#include "app/indoor/RoomDialog.h"
#include "app/widgets/FieldConversion.h"
#include "app/widgets/MessageBoxes.h"
#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/core/ProjectModel.h"

namespace veltaro::app {

std::optional<CalculationAnswers> RunIndoorDialogs(QWidget* parent, ProjectModel& model,
                                                   const IesFileChooser& chooseIesFile) {
  {
    RoomDialog room(model, parent);
    if (room.exec() != QDialog::Accepted) return std::nullopt;
  }
  const bool quick = model.IndoorQuickChosen;
  if (quick) {
    QuickLayoutDialog layout(model, chooseIesFile, parent);
    if (layout.exec() != QDialog::Accepted) return std::nullopt;
  } else {
    PointByPointEditor editor(model, chooseIesFile, parent);
    if (editor.exec() != QDialog::Accepted) return std::nullopt;
  }
  // Said before any progress window appears: there is nothing to calculate.
  if (model.List(quick ? CalcKind::IndoorQuick : CalcKind::IndoorPointByPoint).Count < 1) {
    ShowInformation(parent, EngineText(kNoLuminairesInRoom));
    return std::nullopt;
  }
  return CalculationAnswers{};
}

}  // namespace veltaro::app
