#include "engine/core/CalcKind.h"

namespace veltaro {

CalcKind CurrentCalcKind(bool indoor, bool indoorQuickChosen, OutdoorType outDoorType,
                         SportsType sportsType) {
  if (indoor) return indoorQuickChosen ? CalcKind::IndoorQuick : CalcKind::IndoorPointByPoint;
  switch (outDoorType) {
    case OutdoorType::SportsField:
      return KindOfSport(sportsType);
    case OutdoorType::Roadway:
      return CalcKind::Roadway;
    case OutdoorType::BuildingExterior:
      return CalcKind::BuildingExterior;
    default:
      return CalcKind::CustomArea;
  }
}

}  // namespace veltaro
