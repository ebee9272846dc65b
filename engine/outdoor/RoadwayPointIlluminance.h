#pragma once

#include "engine/core/LuminairePlacement.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/Conventions.h"

namespace veltaro {

// Illuminance on the road at the plan offset (dx, dy) of the point from the luminaire. A Type B
// file is evaluated as on any horizontal area; a Type C or Type A file faces across the road
// (Orientation 0, 180, 90 or -90, any other value read as 0), is tilted by moving the point in
// the road's cross direction, and takes the cosine of the true incidence. Directions beyond the
// tabulated angles and a luminaire at height 0 or below give 0. The literal form, the reference
// of RoadwayEvaluator. c0RotationDeg as RoadwayIntensity takes it.
float RoadwayPointIlluminance(const SlotPhotometry& slot, const LuminairePlacement& lum, double dx,
                              double dy, const IlluminanceOptions& options,
                              double c0RotationDeg = 0.0);

// The intensity (cd, LumenScale not applied) of the roadway luminaire toward a point at the plan
// offset (dx, dy) and `drop` metres below it (its MountingHeight for a point on the road), turned
// and tilted as RoadwayPointIlluminance turns them. c0RotationDeg turns a Type C or Type A file's
// planes about the luminaire's axis: a direction seen at C without it is seen at C - rotation.
// 0 for a drop of 0 or less and beyond the tabulated angles.
// What RoadwayIntensity and RoadwayEvaluator subtract from the direction of a point to get its C:
// 90 unless CIEOrient, plus the C0 rotation, as degrees in [0, 360), so that one wrap of the
// result lands in a turn whatever the rotation.
double RoadwayCOffset(bool cieOrient, double c0RotationDeg);

double RoadwayIntensity(const SlotPhotometry& slot, const LuminairePlacement& lum, double dx,
                        double dy, double drop, const IlluminanceOptions& options,
                        double c0RotationDeg = 0.0);

}  // namespace veltaro
