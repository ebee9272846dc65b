#include "engine/photometry/PointEvaluator.h"
#include "engine/core/Assert.h"

#include <algorithm>
#include <cmath>

#include "engine/photometry/AngleTable.h"
#include "engine/photometry/PointIlluminance.h"
#include "engine/photometry/RowDispatch.h"
#include "engine/photometry/RowLookup.h"
#include "engine/photometry/VectorLanes.h"

namespace veltaro {

using units::kDegreesPerRadian;
using units::kRadiansPerDegree;

PointEvaluator::PointEvaluator(const SlotPhotometry& slot, const LuminairePlacement& lum,
                               Plane plane, double workPlaneHeight,
                               const IlluminanceOptions& options, double groundPlaneHeight) {
  h_ = static_cast<double>(lum.MountingHeight) -
       (plane == Plane::Indoor ? workPlaneHeight : groundPlaneHeight);
  // An infinite height (a corrupt project) lights nothing, as the literal form finds.
  if (!(h_ > 0.0) || !std::isfinite(h_) || !TablesUsable(slot)) return;
  hSquared_ = h_ * h_;
  scaleTimesH_ = options.MaintainanceFactor * static_cast<double>(slot.LumenScale) * h_;
  scale_ = options.MaintainanceFactor * static_cast<double>(slot.LumenScale);
  lookup_ = IntensityLookup(slot);
  symmetry_ = slot.Symmetry;
  const double orientation = lum.Orientation;
  if (slot.IsTypeB) {
    kind_ = Kind::TypeB;
    orientationRad_ = orientation * kRadiansPerDegree;
    cosOrient_ = std::cos(orientation * kRadiansPerDegree);
    sinOrient_ = std::sin(orientation * kRadiansPerDegree);
    tiltDeg_ = plane == Plane::OutdoorHorizontal ? static_cast<double>(lum.Tilt) : 0.0;
  } else {
    kind_ = symmetry_ == 1 ? Kind::TypeCRotational : Kind::TypeC;
    // C is formed as the literal form forms it, so that a point on the 0 / 360 seam of a table
    // whose two end planes differ takes the same plane. One wrap then suffices while the offset
    // stays within a turn; a larger one is first brought back by whole turns.
    conventionDeg_ = options.CIEOrient ? 0.0 : 90.0;
    double offset = orientation;
    if (!(std::fabs(offset - conventionDeg_) <= 360.0)) {
      offset = std::fmod(offset, 360.0);
      if (offset - conventionDeg_ < -360.0) offset += 360.0;
    }
    orientationDeg_ = offset;
  }
  indexed_ = lookup_.Indexable(kind_ == Kind::TypeCRotational);
  indexing_ = lookup_.RowIndexing();
}

// The geometric factor of a quantity other than the horizontal one, with the scale factors: the
// light is I times it. t is the direction toward the luminaire, (-x, -Y, h), of length d; tn its
// component along the facing, tm along the facing turned a quarter on the plan.
template <PointEvaluator::Q q, class V>
VELTARO_HOT_INLINE V PointEvaluator::Factor(V x, double Y, V r, V d2, V d, const FacingRow& facing,
                                            int k, int count) const {
  using namespace lanes;
  const V d3 = d2 * d;
  if constexpr (q == Q::Cylindrical) {
    return (scale_ / units::kPi) * r / d3;
  } else if constexpr (q == Q::Hemispherical) {
    return (0.25 * scale_) * (d + h_) / d3;
  } else {
    const V nx = LoadLanes<V>(facing.x, k, count, 0.0);
    const V ny = LoadLanes<V>(facing.y, k, count, 0.0);
    const V tn = -(x * nx + Y * ny);
    if constexpr (q == Q::Facing) {
      const V nz = LoadLanes<V>(facing.z, k, count, 0.0);
      return scale_ * Max(tn + h_ * nz, Both<V>(0.0)) / d3;
    } else if constexpr (q == Q::SemiCylindrical) {
      return (scale_ / units::kPi) * Max(r + tn, Both<V>(0.0)) / d3;
    } else {
      static_assert(q == Q::CylindricalFourWay);
      const V tm = x * ny - Y * nx;
      return (0.25 * scale_) * (Abs(tn) + Abs(tm)) / d3;
    }
  }
}

// First pass over a block of points, several at a time: the table angles of each point
// (vertical, horizontal) and its geometric factor (h / d^3 for the horizontal quantity) with the
// scale factors.
template <PointEvaluator::Kind kind, class V, bool indexed, PointEvaluator::Q q>
VELTARO_HOT_INLINE void PointEvaluator::Angles(const double* X, int count, double shift, double Y,
                                               [[maybe_unused]] const FacingRow& facing,
                                               RowBlock& block) const {
  using namespace lanes;
  constexpr bool verticalOnly = kind == Kind::TypeCRotational;
  const V h = Both<V>(h_);
  const double Y2 = Y * Y;
  if constexpr (kind == Kind::TypeB) {
    // The point in the luminaire's frame: a across the aim, b along it. V = atan(b / h) and
    // H = atan(a cos V / h), with cos V = h / sqrt(h^2 + b^2).
    const double ySin = Y * sinOrient_;
    const double yCos = Y * cosOrient_;
    for (int k = 0; k < count; k += kLanes<V>) {
      const V x = LoadLanes<V>(X, k, count, shift);
      V a = x * cosOrient_ - ySin;
      V b = x * sinOrient_ + yCos;
      // On the aiming line or across it at the luminaire, the sign of a rounding-sized a or b
      // decides whether a table that starts at 0 degrees covers the point: take it from the
      // literal form's own angles there.
      const V r = Sqrt(x * x + Y2);
      const MaskOf<V> nearLine = LessEqual(Min(Abs(a), Abs(b)), 1e-9 * r);
      bool anyNearLine = false;
      for (int lane = 0; lane < kLanes<V>; ++lane)
        anyNearLine = anyNearLine || LaneHolds<V>(nearLine, lane);
      if (anyNearLine) {
        for (int lane = 0; lane < kLanes<V>; ++lane) {
          if (!LaneHolds<V>(nearLine, lane)) continue;
          const double psi = TypeBPlanAngle(x[lane], Y) + orientationRad_;
          a[lane] = r[lane] * std::cos(psi);
          b[lane] = r[lane] * std::sin(psi);
        }
      }
      const V d2 = hSquared_ + (x * x + Y2);
      const V d = Sqrt(d2);
      const V hb = Sqrt(hSquared_ + b * b);
      const V vRad = AtanOfRatio(Abs(b), h);
      const V hRad = AtanOfRatio(Abs(a), hb);
      const V vert = CopySign(vRad, b) * kDegreesPerRadian - tiltDeg_;
      const V horz = CopySign(hRad, a) * kDegreesPerRadian;
      if constexpr (q == Q::Horizontal) {
        // cos^3 / h^2 = h / d^3, scale factors folded in.
        Stage<V, indexed, false>(indexing_, block, k, vert, horz, scaleTimesH_ / (d2 * d));
      } else {
        Stage<V, indexed, false>(indexing_, block, k, vert, horz,
                                 Factor<q, V>(x, Y, r, d2, d, facing, k, count));
      }
    }
  } else {
    for (int k = 0; k < count; k += kLanes<V>) {
      const V x = LoadLanes<V>(X, k, count, shift);
      const V d2 = hSquared_ + (x * x + Y2);
      const V d = Sqrt(d2);
      const V r = Sqrt(x * x + Y2);
      V geometry;
      if constexpr (q == Q::Horizontal)
        geometry = scaleTimesH_ / (d2 * d);
      else
        geometry = Factor<q, V>(x, Y, r, d2, d, facing, k, count);
      const V vert = AtanOfRatio(r, h) * kDegreesPerRadian;
      V C{};
      if constexpr (!verticalOnly) {
        C = (PlanDirectionLanes(x, Y) + orientationDeg_) - conventionDeg_;
        C = FoldLanes(symmetry_, WrapOnceLanes(C));
      }
      Stage<V, indexed, verticalOnly>(indexing_, block, k, vert, C, geometry);
    }
  }
}

template <PointEvaluator::Kind kind, class V, bool indexed, PointEvaluator::Q q>
VELTARO_HOT_INLINE void PointEvaluator::Block(const double* X, int count, double shift, double Y,
                                              const FacingRow& facing, float* out) const {
  RowBlock block;
  Angles<kind, V, indexed, q>(X, count, shift, Y, facing, block);
  FinishRowBlock<indexed, kind == Kind::TypeCRotational>(lookup_, block, count, out);
}

template <PointEvaluator::Q q, class V>
VELTARO_HOT_INLINE void PointEvaluator::QuantityRows(const double* X, int count, double shift,
                                                     double Y, const FacingRow& facing,
                                                     float* out) const {
  for (int start = 0; start < count; start += RowBlock::kSize) {
    const int n = std::min(RowBlock::kSize, count - start);
    const double* x = X + start;
    float* o = out + start;
    FacingRow f;
    if constexpr (q != Q::Horizontal && q != Q::Cylindrical && q != Q::Hemispherical) {
      f.x = facing.x + start;
      f.y = facing.y + start;
      if constexpr (q == Q::Facing) f.z = facing.z + start;
    }
    // A lone point is looked up directly: indexing on lanes pays from a full vector of points.
    const bool indexed = indexed_ && n >= lanes::kLanes<V>;
    switch (kind_) {
      case Kind::TypeB:
        if (indexed)
          Block<Kind::TypeB, V, true, q>(x, n, shift, Y, f, o);
        else
          Block<Kind::TypeB, V, false, q>(x, n, shift, Y, f, o);
        break;
      case Kind::TypeCRotational:
        if (indexed)
          Block<Kind::TypeCRotational, V, true, q>(x, n, shift, Y, f, o);
        else
          Block<Kind::TypeCRotational, V, false, q>(x, n, shift, Y, f, o);
        break;
      case Kind::Dark:
        // EvaluateRow fills a dark evaluator's row with zeros itself.
        VELTARO_ASSERT(kind_ != Kind::Dark);
        [[fallthrough]];
      case Kind::TypeC:
        if (indexed)
          Block<Kind::TypeC, V, true, q>(x, n, shift, Y, f, o);
        else
          Block<Kind::TypeC, V, false, q>(x, n, shift, Y, f, o);
        break;
    }
  }
}

template <class V>
VELTARO_HOT_INLINE void PointEvaluator::Rows(const double* X, int count, double shift, double Y,
                                             float* out) const {
  QuantityRows<Q::Horizontal, V>(X, count, shift, Y, FacingRow{}, out);
}

// The row kernel of one quantity, as RowDispatch runs a kernel.
struct PointEvaluator::QuantityKernel {
  const PointEvaluator& evaluator;
  Q quantity;
  FacingRow facing;

  template <class V>
  VELTARO_HOT_INLINE void Rows(const double* X, int count, double shift, double Y,
                               float* out) const {
    switch (quantity) {
      case Q::Facing:
        evaluator.QuantityRows<Q::Facing, V>(X, count, shift, Y, facing, out);
        break;
      case Q::Cylindrical:
        evaluator.QuantityRows<Q::Cylindrical, V>(X, count, shift, Y, facing, out);
        break;
      case Q::CylindricalFourWay:
        evaluator.QuantityRows<Q::CylindricalFourWay, V>(X, count, shift, Y, facing, out);
        break;
      case Q::SemiCylindrical:
        evaluator.QuantityRows<Q::SemiCylindrical, V>(X, count, shift, Y, facing, out);
        break;
      case Q::Hemispherical:
        evaluator.QuantityRows<Q::Hemispherical, V>(X, count, shift, Y, facing, out);
        break;
      case Q::Horizontal:
        evaluator.Rows<V>(X, count, shift, Y, out);
        break;
    }
  }
};

void PointEvaluator::EvaluateRow(const double* X, int count, double shift, double Y,
                                 float* out) const {
  if (kind_ == Kind::Dark) {
    std::fill(out, out + std::max(count, 0), 0.0f);
    return;
  }
  RowDispatch::Run(*this, X, count, shift, Y, out);
}

void PointEvaluator::EvaluateRow(IlluminanceQuantity quantity, const double* X, int count,
                                 double shift, double Y, const FacingRow& facing,
                                 float* out) const {
  if (quantity == Q::Horizontal) {
    EvaluateRow(X, count, shift, Y, out);
    return;
  }
  if (kind_ == Kind::Dark) {
    std::fill(out, out + std::max(count, 0), 0.0f);
    return;
  }
  RowDispatch::Run(QuantityKernel{*this, quantity, facing}, X, count, shift, Y, out);
}

float PointEvaluator::Evaluate(IlluminanceQuantity quantity, double X, double Y, double facingX,
                               double facingY, double facingZ) const {
  float out = 0.0f;
  EvaluateRow(quantity, &X, 1, 0.0, Y, FacingRow{&facingX, &facingY, &facingZ}, &out);
  return out;
}

float PointEvaluator::Evaluate(double X, double Y) const {
  float out = 0.0f;
  EvaluateRow(&X, 1, 0.0, Y, &out);
  return out;
}

}  // namespace veltaro
