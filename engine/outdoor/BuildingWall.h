#pragma once

#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/IntensityLookup.h"
#include "engine/outdoor/OutdoorGrid.h"
#include "engine/photometry/PointIlluminance.h"

namespace veltaro {

struct RowBlock;  // the row kernels' working arrays (outdoor/RowLookup.h)

// Illuminance on the wall plane y = 0 at position u along the wall and height v (metres) from a
// luminaire standing in front of it (lum.y > 0). Type B files are aimed by Orientation (0 straight
// at the wall) and Tilt (from vertically upwards); Type C and Type A files by Orientation only.
// A luminaire on or behind the wall (y <= 0), a point where the turned-aim correction divides by
// zero, and directions beyond the tabulated angles give 0. The literal form; the grid uses
// WallEvaluator.
float WallPointIlluminance(const IESFileData& slot, const LuminairePlacement& lum, double u,
                           double v, const IlluminanceOptions& options);

// WallPointIlluminance with the per-luminaire work done once. Cheap to copy, allocation-free,
// safe to call from many threads.
class WallEvaluator {
 public:
  WallEvaluator() = default;  // contributes 0
  WallEvaluator(const IESFileData& slot, const LuminairePlacement& lum,
                const IlluminanceOptions& options);

  float Evaluate(double u, double v) const;

  // out[k] = Evaluate(us[k], v) to within rounding, for the points of a grid row, which are worked
  // on two or four at a time. Both widths give the same bits.
  void EvaluateRow(const double* us, int count, double v, float* out) const;

 private:
  template <class V>
  void Rows(const double* us, int count, double v, float* out) const;
  void WideRows(const double* us, int count, double v, float* out) const;
  template <class V, bool turned, bool indexed>
  void TypeBAngles(const double* us, int count, double dz, RowBlock& block) const;
  template <class V, bool rotational, bool indexed>
  void TypeCAngles(const double* us, int count, double dz, RowBlock& block) const;
  template <class V, bool indexed>
  void Block(const double* us, int count, double dz, float* out) const;
  float EvaluateTypeB(double dx, double dz) const;
  float EvaluateTypeC(double dx, double dz) const;

  IntensityLookup lookup_;
  bool active_ = false;
  bool isTypeB_ = false;
  bool rotational_ = false;  // one horizontal angle: C is not needed
  double x_ = 0.0;           // the luminaire: along the wall, in front of it, height
  double y_ = 0.0;
  double h_ = 0.0;
  double ySquared_ = 1.0;
  double scale_ = 0.0;  // MaintainanceFactor * LumenScale / y^2
  double orientationDeg_ = 0.0;
  // Type B: the turned-aim correction dz' = dz * corrNumerator / (yCot + u - x).
  bool turned_ = false;
  double corrNumerator_ = 0.0;
  double yCot_ = 0.0;
  double verticalOffsetDeg_ = 0.0;  // 90 - Tilt
  double vMin_ = 0.0, vMax_ = 0.0;
  // Type C: 90 subtracted from C unless CIEOrient.
  double cOffsetDeg_ = 0.0;
  double lastVertDeg_ = 0.0;
  int symmetry_ = 0;
  bool oneWrap_ = true;   // C = atan + Orientation - offset lies within a turn of 0 to 360
  bool indexed_ = false;  // the tables are evenly stepped: the kernels index them
  IntensityLookup::Indexing indexing_;
};

// The grid on the wall: columns along its Width (area.Width), rows up its Height (area.Height),
// row 0 holding the top band. The area's origin is not used. Returns false when cancelled.
bool CalculateWallGrid(const ProjectModel& model, const PlacementList& placements, int count,
                       const OutdoorArea& area, LuxGrid& grid, ProgressSink& progress,
                       int threads = 0);

}  // namespace veltaro
