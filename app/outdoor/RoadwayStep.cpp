#include "app/outdoor/RoadwayStep.h"

#include "app/widgets/MessageBoxes.h"
#include "engine/core/PrepareCalculation.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/RoadwayLayout.h"

namespace veltaro::app {

bool RunRoadwayDialog(QWidget* parent, ProjectModel& model, const IesFileChooser&) {
  if (const Status prepared = PrepareCalculation(model, CalcKind::Roadway); !prepared) {
    ShowMessage(parent, prepared.message);
    return false;
  }
  const OutdoorArea road = RoadwayCalculationArea(model.RoadWay);
  model.GridOriginX = road.OriginX;
  model.GridOriginY = road.OriginY;
  model.GridWidth = road.Width;
  model.GridHeight = road.Height;
  return true;
}

}  // namespace veltaro::app
