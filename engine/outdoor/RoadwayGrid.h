#pragma once

#include "core/Progress.h"
#include "core/ProjectModel.h"
#include "outdoor/IntensityLookup.h"
#include "outdoor/OutdoorGrid.h"
#include "photometry/PointIlluminance.h"

namespace veltaro {

// Illuminance on the road at the plan offset (dx, dy) of the point from the luminaire. A Type B
// file is evaluated as on any horizontal area; a Type C or Type A file faces across the road
// (Orientation 0, 180, 90 or -90, any other value read as 0), is tilted by moving the point in
// the road's cross direction, and takes the cosine of the true incidence. Directions beyond the
// tabulated angles and a luminaire at height 0 or below give 0. The literal form; the grid uses
// RoadwayEvaluator.
float RoadwayPointIlluminance(const IESFileData& slot, const LuminairePlacement& lum, double dx,
                              double dy, const IlluminanceOptions& options);

// RoadwayPointIlluminance with the per-luminaire work done once. Cheap to copy, allocation-free,
// safe to call from many threads.
class RoadwayEvaluator {
 public:
  RoadwayEvaluator() = default;  // contributes 0
  RoadwayEvaluator(const IESFileData& slot, const LuminairePlacement& lum,
                   const IlluminanceOptions& options);

  float Evaluate(double dx, double dy) const;

 private:
  enum class Frame { Along, Turned90, Turned180, TurnedMinus90 };

  IntensityLookup lookup_;
  PointEvaluator typeB_;
  bool active_ = false;
  bool isTypeB_ = false;
  bool rotational_ = false;  // one horizontal angle: C is not needed
  bool cieOrient_ = false;
  Frame frame_ = Frame::Along;
  double h_ = 0.0;
  double hSquared_ = 1.0;
  double tanTilt_ = 0.0;
  double scale_ = 0.0;  // MaintainanceFactor * LumenScale / h^2
};

// The horizontal grid of the road with RoadwayPointIlluminance: same points, rows and order as
// CalculateHorizontalGrid. Returns false when cancelled.
bool CalculateRoadwayGrid(const ProjectModel& model, const PlacementList& placements, int count,
                          const OutdoorArea& area, LuxGrid& grid, ProgressSink& progress,
                          int threads = 0);

}  // namespace veltaro
