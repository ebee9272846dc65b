#include "engine/road/CrossRoadAsStraight.h"

#include "engine/core/DecimalText.h"

namespace veltaro {

RoadwaySettings CrossRoadAsStraight(const RoadwaySettings& cross) {
  RoadwaySettings road = cross;
  road.Arrangement = RoadwayArrangement::Opposite;
  road.RoadLength = 2.0f * cross.RoadLength + cross.LaneWidth;
  return road;
}

double CrossArmLengthFor(double straightLength, const RoadwaySettings& straight) {
  return (straightLength - straight.LaneWidth) / 2.0;
}

std::string CrossRoadEvaluatedNote(const RoadwaySettings& cross) {
  const RoadwaySettings road = CrossRoadAsStraight(cross);
  return "\"Cross Road\": each of its two roads is evaluated as a straight road " +
         FormatPlainNumber(road.RoadLength, 2) +
         " m long with luminaires in opposite pairs every " + FormatPlainNumber(road.Spacing, 2) +
         " m, as along its arms. The intersection is not evaluated (the wider gap between its "
         "luminaires and the light of the crossing road are left out): check it by illuminance, "
         "as a conflict area.";
}

}  // namespace veltaro
