#include "engine/outdoor/OutdoorCalculationArea.h"

#include "engine/outdoor/RoadwayLayout.h"
#include "engine/outdoor/SportsFields.h"

namespace veltaro {

OutdoorArea SetOutdoorCalculationArea(const ProjectModel& model, const CourtChooser& choose) {
  if (model.OutDoorType == OutdoorType::SportsField && model.SportsCalcCBA)
    return SetCourtBoundaryArea(model.SportsType, CourtCount(model, model.SportsType), choose);
  return {0.0f, 0.0f, model.OutdoorAreaWidth, model.OutdoorAreaLength};
}

std::optional<SportsType> SportsTypeOfKind(CalcKind kind) {
  switch (kind) {
    case CalcKind::Tennis:
      return SportsType::Tennis;
    case CalcKind::Volleyball:
      return SportsType::Volleyball;
    case CalcKind::FootballTrack:
      return SportsType::FootballTrack;
    case CalcKind::Basketball:
      return SportsType::Basketball;
    case CalcKind::Football:
      return SportsType::Football;
    default:
      return std::nullopt;
  }
}

OutdoorArea OutdoorCalculationArea(const ProjectModel& model, CalcKind kind,
                                   const CourtChooser& choose) {
  if (const std::optional<SportsType> sport = SportsTypeOfKind(kind)) {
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
