#include "engine/outdoor/OutdoorCalculationArea.h"

#include "engine/outdoor/RoadwayLayout.h"
#include "engine/outdoor/SportsFields.h"

namespace veltaro {

OutdoorArea SetOutdoorCalculationArea(const ProjectModel& model, const CourtChooser& choose) {
  if (model.OutDoorType == 0 && model.SportsCalcCBA)
    return SetCourtBoundaryArea(model.SportsType, CourtCount(model, model.SportsType), choose);
  return {0.0f, 0.0f, model.OutdoorAreaWidth, model.OutdoorAreaLength};
}

int SportsTypeOfKind(CalcKind kind) {
  switch (kind) {
    case CalcKind::Tennis:
      return kTennis;
    case CalcKind::Volleyball:
      return kVolleyball;
    case CalcKind::FootballTrack:
      return kFootballTrack;
    case CalcKind::Basketball:
      return kBasketball;
    case CalcKind::Football:
      return kFootball;
    default:
      return -1;
  }
}

OutdoorArea OutdoorCalculationArea(const ProjectModel& model, CalcKind kind,
                                   const CourtChooser& choose) {
  if (const int sport = SportsTypeOfKind(kind); sport >= 0) {
    const int courts = CourtCount(model, sport);
    if (model.SportsCalcCBA) return SetCourtBoundaryArea(sport, courts, choose);
    return SportsFieldArea(sport, courts);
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
