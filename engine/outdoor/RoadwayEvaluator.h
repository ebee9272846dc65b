#pragma once

#include "engine/core/LuminairePlacement.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/Conventions.h"
#include "engine/photometry/IntensityLookup.h"
#include "engine/photometry/PointEvaluator.h"

namespace veltaro {

struct RowBlock;  // the row kernels' working arrays (engine/photometry/RowLookup.h)
struct RowDispatch;

// RoadwayPointIlluminance with the per-luminaire work done once, evaluated a grid row at a time on
// vector lanes. Cheap to copy, allocation-free, safe to call from many threads. Points into the
// slot's tables, which must outlive it.
class RoadwayEvaluator {
 public:
  RoadwayEvaluator() = default;  // contributes 0
  // c0RotationDeg as RoadwayIntensity takes it.
  RoadwayEvaluator(const SlotPhotometry& slot, const LuminairePlacement& lum,
                   const IlluminanceOptions& options, double c0RotationDeg = 0.0);

  // The light at the plan offset (dx, dy): the row kernel on a row of one point.
  float Evaluate(double dx, double dy) const;

  // out[k] = Evaluate(xs[k] + shift, dy) bit for bit, for the points of a grid row, which are
  // worked on several at a time.
  void EvaluateRow(const double* xs, int count, double shift, double dy, float* out) const;

 private:
  friend struct RowDispatch;

  template <class V>
  void Rows(const double* xs, int count, double shift, double dy, float* out) const;
  template <class V, bool rotational, bool indexed, bool constantY>
  void Angles(const double* xs, int count, double shift, double dy, RowBlock& block) const;
  template <class V, bool rotational, bool indexed>
  void Block(const double* xs, int count, double shift, double dy, float* out) const;

  IntensityLookup lookup_;
  PointEvaluator typeB_;
  bool active_ = false;
  bool isTypeB_ = false;
  bool rotational_ = false;      // one horizontal angle: C is not needed
  double conventionDeg_ = 90.0;  // subtracted from C: 90 unless CIEOrient, plus the C0 rotation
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

}  // namespace veltaro
