#pragma once

#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/IntensityLookup.h"
#include "engine/outdoor/OutdoorGrid.h"
#include "engine/photometry/PointIlluminance.h"

namespace veltaro {

struct RowBlock;  // the row kernels' working arrays (outdoor/RowLookup.h)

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

  // out[k] = Evaluate(xs[k] + shift, dy) to within rounding, for the points of a grid row, which
  // are worked on two or four at a time. Both widths give the same bits.
  void EvaluateRow(const double* xs, int count, double shift, double dy, float* out) const;

 private:
  enum class Frame { Along, Turned90, Turned180, TurnedMinus90 };

  template <class V>
  void Rows(const double* xs, int count, double shift, double dy, float* out) const;
  void WideRows(const double* xs, int count, double shift, double dy, float* out) const;
  template <class V, bool rotational, bool indexed, bool constantY>
  void Angles(const double* xs, int count, double shift, double dy, RowBlock& block) const;
  template <class V, bool rotational, bool indexed>
  void Block(const double* xs, int count, double shift, double dy, float* out) const;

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
  int symmetry_ = 0;
  bool indexed_ = false;  // the tables are evenly stepped: the kernels index them
  IntensityLookup::Indexing indexing_;
  // The road frame as X = d xAlong + dy xAcross, Y = d yAlong + dy yAcross for a point d along
  // the row from the luminaire; each coefficient is 0 or +-1, so the frame is formed exactly.
  double xAlong_ = 1.0, xAcross_ = 0.0, yAlong_ = 0.0, yAcross_ = 1.0;
};

// The horizontal grid of the road with RoadwayPointIlluminance: same points, rows and order as
// CalculateHorizontalGrid. Returns false when cancelled.
bool CalculateRoadwayGrid(const ProjectModel& model, const PlacementList& placements, int count,
                          const OutdoorArea& area, LuxGrid& grid, ProgressSink& progress,
                          int threads = 0);

}  // namespace veltaro
