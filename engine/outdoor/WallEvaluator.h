#pragma once

#include "engine/core/LuminairePlacement.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/Conventions.h"
#include "engine/photometry/IntensityLookup.h"

namespace veltaro {

struct RowBlock;  // the row kernels' working arrays (engine/photometry/RowLookup.h)
struct RowDispatch;

// WallPointIlluminance with the per-luminaire work done once, evaluated a grid row at a time on
// vector lanes. Cheap to copy, allocation-free, safe to call from many threads. Points into the
// slot's tables, which must outlive it.
class WallEvaluator {
 public:
  WallEvaluator() = default;  // contributes 0
  WallEvaluator(const SlotPhotometry& slot, const LuminairePlacement& lum,
                const IlluminanceOptions& options);

  // The light at (u, v) on the wall: the row kernel on a row of one point.
  float Evaluate(double u, double v) const;

  // out[k] = Evaluate(us[k], v) bit for bit, for the points of a grid row, which are worked on
  // several at a time.
  void EvaluateRow(const double* us, int count, double v, float* out) const;

 private:
  friend struct RowDispatch;

  template <class V>
  void Rows(const double* us, int count, double shift, double v, float* out) const;
  template <class V, bool turned, bool indexed>
  void TypeBAngles(const double* us, int count, double shift, double dz, RowBlock& block) const;
  template <class V, bool rotational, bool indexed>
  void TypeCAngles(const double* us, int count, double shift, double dz, RowBlock& block) const;
  template <class V, bool indexed>
  void Block(const double* us, int count, double shift, double dz, float* out) const;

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
  // Type C: C = atan + offset with offset = Orientation less 90 unless CIEOrient, kept within 270
  // of 0 so that one wrap brings C into 0 to 360.
  double cOffsetDeg_ = 0.0;
  int symmetry_ = 0;
  bool indexed_ = false;  // the tables are evenly stepped: the kernels index them
  IntensityLookup::Indexing indexing_;
};

}  // namespace veltaro
