#include "app/outdoor/RunOutdoorDialogs.h"

#include "app/outdoor/BuildingExteriorEditor.h"
#include "app/outdoor/CustomAreaDialog.h"
#include "app/outdoor/OutdoorPlacementEditor.h"
#include "app/outdoor/OutdoorTypeDialog.h"
#include "app/outdoor/RoadwayDialog.h"
#include "app/outdoor/SportsFieldDialog.h"
#include "app/widgets/FieldConversion.h"
#include "app/widgets/MessageBoxes.h"
#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/OutdoorCalculationArea.h"
#include "engine/outdoor/OutdoorRunSteps.h"

namespace veltaro::app {

namespace {

bool RunAreaDialog(QWidget* parent, ProjectModel& model, bool wall) {
  CustomAreaDialog dialog(model, wall ? model.Building.Height : model.Custom.Length,
                          wall ? model.Building.Width : model.Custom.Width, parent);
  if (wall) dialog.RelabelForBuildingWall();
  if (dialog.exec() != QDialog::Accepted) return false;
  wall ? AdoptBuildingWall(model) : AdoptCustomArea(model);
  return true;
}

}  // namespace

std::optional<CalculationAnswers> RunOutdoorDialogs(QWidget* parent, ProjectModel& model,
                                                    const IesFileChooser& chooseIesFile) {
  CalculationAnswers answers;
  {
    OutdoorTypeDialog type(model, parent);
    if (type.exec() != QDialog::Accepted) return std::nullopt;
  }
  switch (KnownOutdoorType(model.OutDoorType)) {
    case OutdoorType::SportsField: {
      SportsFieldDialog sports(model, parent);
      if (sports.exec() != QDialog::Accepted) return std::nullopt;
      break;
    }
    case OutdoorType::Roadway:
      break;
    case OutdoorType::BuildingExterior:
      if (!RunAreaDialog(parent, model, true)) return std::nullopt;
      break;
    case OutdoorType::CustomArea:
      if (!RunAreaDialog(parent, model, false)) return std::nullopt;
      break;
  }
  switch (KnownOutdoorType(model.OutDoorType)) {
    case OutdoorType::Roadway: {
      RoadwayDialog roadway(model, chooseIesFile, parent);
      if (roadway.exec() != QDialog::Accepted) return std::nullopt;
      break;
    }
    case OutdoorType::BuildingExterior: {
      BuildingExteriorEditor editor(model, chooseIesFile, parent);
      if (editor.exec() != QDialog::Accepted) return std::nullopt;
      break;
    }
    case OutdoorType::SportsField:
    case OutdoorType::CustomArea: {
      OutdoorPlacementEditor editor(model, chooseIesFile, parent);
      if (editor.exec() != QDialog::Accepted) return std::nullopt;
      answers.Court = editor.ChosenCourt();
      break;
    }
  }
  // Said before any progress window appears: there is nothing to calculate.
  if (model.List(OutdoorKindOf(model)).Count < 1) {
    ShowInformation(parent, EngineText(kNoLuminairesOutdoor));
    return std::nullopt;
  }
  return answers;
}

}  // namespace veltaro::app
