#include "engine/outdoor/OutdoorCalculationArea.h"

#include "engine/outdoor/RoadwayLayout.h"
#include "engine/outdoor/SportsFields.h"

namespace veltaro {

CalcKind OutdoorKindOf(const ProjectModel& model) {
  return CurrentCalcKind(false, false, model.OutDoorType, model.SportsType);
}

std::vector<std::string> CourtBoundaryChoices(const ProjectModel& model, CalcKind kind,
                                              bool courtBoundaryOnly) {
  std::vector<std::string> offered;
  const std::optional<SportsType> sport = Info(kind).sport;
  if (!sport || !courtBoundaryOnly) return offered;
  SetCourtBoundaryArea(*sport, CourtCount(model, *sport),
                       [&offered](const std::vector<std::string>& items) {
                         offered = items;
                         return 0;
                       });
  return offered;
}

OutdoorArea OutdoorCalculationArea(const ProjectModel& model, CalcKind kind,
                                   const CourtChooser& choose) {
  if (const std::optional<SportsType> sport = Info(kind).sport) {
    const int courts = CourtCount(model, *sport);
    if (model.SportsCalcCBA) return SetCourtBoundaryArea(*sport, courts, choose);
    return SportsFieldArea(*sport, courts);
  }
  switch (kind) {
    case CalcKind::Roadway:
      return RoadwayCalculationArea(model.RoadWay);
    case CalcKind::BuildingExterior:
      return {0.0f, 0.0f, model.Building.Width, model.Building.Height};
    default:
      return {0.0f, 0.0f, model.Custom.Width, model.Custom.Length};
  }
}

}  // namespace veltaro
