#pragma once

#include <string>

#include "engine/core/ProjectModel.h"

namespace veltaro {

// The straight road that road lighting evaluates for a "Cross Road": its horizontal road from
// x = 0 to 2 x RoadLength + LaneWidth, lower kerb at y = 0, with the luminaires of its arms in
// opposite pairs every Spacing along both kerbs, the pairs going on past either end as the
// cross's arms do. The vertical road is the same road turned a quarter (its luminaires face the
// road as the horizontal road's do), so this one evaluation stands for both roads and all four
// arms. What it leaves out is the intersection: the wider gap between the pairs either side of
// it and the light of the crossing road.
RoadwaySettings CrossRoadAsStraight(const RoadwaySettings& cross);

// The RoadLength of a cross whose straight road (`straight`, from CrossRoadAsStraight) would be
// `straightLength` long.
double CrossArmLengthFor(double straightLength, const RoadwaySettings& straight);

// What a road lighting result of a "Cross Road" says it is.
std::string CrossRoadEvaluatedNote(const RoadwaySettings& cross);

}  // namespace veltaro
