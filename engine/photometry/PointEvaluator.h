#pragma once

#include "engine/core/LuminairePlacement.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/Conventions.h"
#include "engine/photometry/IlluminanceQuantity.h"
#include "engine/photometry/IntensityLookup.h"

namespace veltaro {

struct RowBlock;  // the row kernels' working arrays (engine/photometry/RowLookup.h)
struct RowDispatch;

// IndoorPointIlluminance and HorizontalPointIlluminance with everything that does not depend on
// the point worked out once per luminaire (height, orientation, scale factors, the slot's angle
// steps), evaluated a grid row at a time on vector lanes. Cheap to copy, no allocation; may be
// called from many threads at once. It points into the slot's tables, so the slot must outlive it
// and must not be re-read while it is in use.
class PointEvaluator {
 public:
  enum class Plane { Indoor, OutdoorHorizontal };

  PointEvaluator() = default;  // contributes 0
  // The lit points lie `workPlaneHeight` above the floor indoors and `groundPlaneHeight` above
  // the ground outdoors.
  PointEvaluator(const SlotPhotometry& slot, const LuminairePlacement& lum, Plane plane,
                 double workPlaneHeight, const IlluminanceOptions& options,
                 double groundPlaneHeight = 0.0);

  // The light at the point (X, Y): the row kernel on a row of one point.
  float Evaluate(double X, double Y) const;

  // out[k] = Evaluate(X[k] + shift, Y) for k in [0, count), bit for bit, at a fraction of the
  // cost: a row of a grid shares Y, and its points are worked on several at a time.
  void EvaluateRow(const double* X, int count, double shift, double Y, float* out) const;

  // The same row for `quantity`, point k facing (facing.x[k], facing.y[k], facing.z[k]) where the
  // quantity has a facing. The horizontal quantity is EvaluateRow's, bit for bit. Every lane
  // width and thread count gives the same bits.
  void EvaluateRow(IlluminanceQuantity quantity, const double* X, int count, double shift, double Y,
                   const FacingRow& facing, float* out) const;

  // One point of that row.
  float Evaluate(IlluminanceQuantity quantity, double X, double Y, double facingX, double facingY,
                 double facingZ) const;

 private:
  friend struct RowDispatch;
  struct QuantityKernel;
  enum class Kind { Dark, TypeB, TypeCRotational, TypeC };
  using Q = IlluminanceQuantity;

  template <class V>
  void Rows(const double* X, int count, double shift, double Y, float* out) const;
  template <Q q, class V>
  void QuantityRows(const double* X, int count, double shift, double Y, const FacingRow& facing,
                    float* out) const;
  template <Kind kind, class V, bool indexed, Q q = Q::Horizontal>
  void Angles(const double* X, int count, double shift, double Y, const FacingRow& facing,
              RowBlock& block) const;
  template <Kind kind, class V, bool indexed, Q q = Q::Horizontal>
  void Block(const double* X, int count, double shift, double Y, const FacingRow& facing,
             float* out) const;
  template <Q q, class V>
  V Factor(V x, double Y, V r, V d2, V d, const FacingRow& facing, int k, int count) const;

  Kind kind_ = Kind::Dark;
  IntensityLookup lookup_;
  bool indexed_ = false;  // the axes the lookup reads are evenly stepped: indexed on lanes
  IntensityLookup::Indexing indexing_;
  int symmetry_ = 0;
  double h_ = 0.0;
  double hSquared_ = 1.0;
  double scaleTimesH_ = 0.0;  // MaintainanceFactor * LumenScale * h: E = I * scaleTimesH_ / d^3
  double scale_ = 0.0;        // MaintainanceFactor * LumenScale
  double orientationRad_ = 0.0;
  double cosOrient_ = 1.0;
  double sinOrient_ = 0.0;
  double orientationDeg_ = 0.0;  // Orientation, brought within a turn of the convention's offset
  double conventionDeg_ = 0.0;   // 90 without CIEOrient: C = 0 then points to the top of the plan
  double tiltDeg_ = 0.0;
};

}  // namespace veltaro
