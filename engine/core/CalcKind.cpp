#include "engine/core/CalcKind.h"

namespace veltaro {

CalcKind SportsKind(SportsType sportsType) {
  switch (sportsType) {
    case SportsType::Volleyball:
      return CalcKind::Volleyball;
    case SportsType::FootballTrack:
      return CalcKind::FootballTrack;
    case SportsType::Basketball:
      return CalcKind::Basketball;
    case SportsType::Football:
      return CalcKind::Football;
    default:
      return CalcKind::Tennis;
  }
}

CalcKind CurrentCalcKind(bool indoor, bool indoorQuickChosen, OutdoorType outDoorType,
                         SportsType sportsType) {
  if (indoor) return indoorQuickChosen ? CalcKind::IndoorQuick : CalcKind::IndoorPointByPoint;
  switch (outDoorType) {
    case OutdoorType::SportsField:
      return SportsKind(sportsType);
    case OutdoorType::Roadway:
      return CalcKind::Roadway;
    case OutdoorType::BuildingExterior:
      return CalcKind::BuildingExterior;
    default:
      return CalcKind::CustomArea;
  }
}

}  // namespace veltaro
