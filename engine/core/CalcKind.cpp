#include "engine/core/CalcKind.h"

namespace veltaro {

CalcKind SportsKind(int sportsType) {
  switch (sportsType) {
    case 1:
      return CalcKind::Volleyball;
    case 2:
      return CalcKind::FootballTrack;
    case 3:
      return CalcKind::Basketball;
    case 4:
      return CalcKind::Football;
    default:
      return CalcKind::Tennis;
  }
}

CalcKind CurrentCalcKind(bool indoor, bool indoorQuickChosen, int outDoorType, int sportsType) {
  if (indoor) return indoorQuickChosen ? CalcKind::IndoorQuick : CalcKind::IndoorPointByPoint;
  switch (outDoorType) {
    case 0:
      return SportsKind(sportsType);
    case 1:
      return CalcKind::Roadway;
    case 3:
      return CalcKind::BuildingExterior;
    default:
      return CalcKind::CustomArea;
  }
}

}  // namespace veltaro
