#pragma once

#include "engine/core/ProjectModel.h"
#include "engine/diagrams/Canvas.h"

namespace veltaro {

// The direction on the plan (degrees counter-clockwise from +x) in which a roadway luminaire of
// this Orientation points its plane C = 0, untilted, as RoadwayIntensity reads a Type C or
// Type A file: CIEOrient and the C0 rotation turn it.
double C0PlanDirection(float orientation, bool cieOrient, double c0RotationDeg);

// Over the roadway plan of DrawRoadwayPlan: the lines between the lanes (a straight road split
// into `lanes`), and at every pole a red stroke from the luminaire toward its C0 direction, so
// that a photometry turned a quarter the wrong way shows at a glance.
void DrawRoadLanesAndC0(Canvas& canvas, const RoadwaySettings& road, int lanes, bool cieOrient,
                        double c0RotationDeg);

}  // namespace veltaro
