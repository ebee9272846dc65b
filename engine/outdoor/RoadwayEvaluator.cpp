#include "engine/outdoor/RoadwayEvaluator.h"

#include <algorithm>
#include <cmath>

#include "engine/outdoor/RoadwayPointIlluminance.h"
#include "engine/photometry/AngleTable.h"
#include "engine/photometry/RowDispatch.h"
#include "engine/photometry/RowLookup.h"
#include "engine/photometry/VectorLanes.h"

namespace veltaro {

using units::kDegreesPerRadian;
using units::kRadiansPerDegree;

RoadwayEvaluator::RoadwayEvaluator(const SlotPhotometry& slot, const LuminairePlacement& lum,
                                   const IlluminanceOptions& options, double c0RotationDeg)
    : isTypeB_(slot.IsTypeB),
      rotational_(slot.Symmetry == 1),
      conventionDeg_(RoadwayCOffset(options.CIEOrient, c0RotationDeg)) {
  if (isTypeB_) {
    typeB_ = PointEvaluator(slot, lum, PointEvaluator::Plane::OutdoorHorizontal, 0.0, options);
    active_ = true;
    return;
  }
  h_ = lum.MountingHeight;
  active_ = h_ > 0.0 && TablesUsable(slot);
  if (!active_) return;
  lookup_ = IntensityLookup(slot);
  // Only the four exact orientations turn the road frame; the comparison is on the stored value.
  if (lum.Orientation == 90.0f)
    xAlong_ = 0.0, xAcross_ = -1.0, yAlong_ = 1.0, yAcross_ = 0.0;
  else if (lum.Orientation == 180.0f)
    xAlong_ = -1.0, xAcross_ = 0.0, yAlong_ = 0.0, yAcross_ = -1.0;
  else if (lum.Orientation == -90.0f)
    xAlong_ = 0.0, xAcross_ = 1.0, yAlong_ = -1.0, yAcross_ = 0.0;
  symmetry_ = slot.Symmetry;
  indexed_ = lookup_.Indexable(rotational_);
  indexing_ = lookup_.RowIndexing();
  hSquared_ = h_ * h_;
  tanTilt_ = std::tan(lum.Tilt * kRadiansPerDegree);
  scale_ = options.MaintainanceFactor * slot.LumenScale / hSquared_;
}

// First pass over a block: the vertical angle, the folded horizontal angle and cos^3 of the
// incidence with the scale factors. Y' = -h tan(atan(Y / h) + t) by the tangent sum, without a
// trigonometric call per point. In the frames along the road Y, and with it Y', is the same over
// the row.
template <class V, bool rotational, bool indexed, bool constantY>
VELTARO_HOT_INLINE void RoadwayEvaluator::Angles(const double* xs, int count, double shift,
                                                 double dy, RowBlock& block) const {
  using namespace lanes;
  const V h = Both<V>(h_);
  const double xRow = dy * xAcross_, yRow = dy * yAcross_;
  const double hTan = h_ * tanTilt_;
  const bool tilted = tanTilt_ != 0.0;
  const double YtRow = tilted ? -h_ * (yRow + hTan) / (h_ - yRow * tanTilt_) : -yRow;
  for (int k = 0; k < count; k += kLanes<V>) {
    const V d = LoadLanes<V>(xs, k, count, shift);
    const V X = d * xAlong_ + xRow;
    V Y, Yt;
    if constexpr (constantY) {
      Y = Both<V>(yRow);
      Yt = Both<V>(YtRow);
    } else {
      Y = d * yAlong_ + yRow;
      Yt = tilted ? -h_ * (Y + hTan) / (h_ - Y * tanTilt_) : -Y;
    }
    const V X2 = X * X;
    const V gamma = AtanOfRatio(Sqrt(X2 + Yt * Yt), h) * kDegreesPerRadian;
    // cos(theta) of the untilted incidence: h / distance.
    const V cosTheta = h_ / Sqrt(X2 + Y * Y + hSquared_);
    const V factor = cosTheta * cosTheta * cosTheta * scale_;
    V C{};
    if constexpr (!rotational)
      C = FoldLanes(symmetry_, WrapOnceLanes(PlanDirectionLanes(X, Yt) - conventionDeg_));
    Stage<V, indexed, rotational>(indexing_, block, k, gamma, C, factor);
  }
}

template <class V, bool rotational, bool indexed>
VELTARO_HOT_INLINE void RoadwayEvaluator::Block(const double* xs, int count, double shift,
                                                double dy, float* out) const {
  RowBlock block;
  if (yAlong_ == 0.0)
    Angles<V, rotational, indexed, true>(xs, count, shift, dy, block);
  else
    Angles<V, rotational, indexed, false>(xs, count, shift, dy, block);
  FinishRowBlock<indexed, rotational>(lookup_, block, count, out);
}

template <class V>
VELTARO_HOT_INLINE void RoadwayEvaluator::Rows(const double* xs, int count, double shift, double dy,
                                               float* out) const {
  for (int start = 0; start < count; start += RowBlock::kSize) {
    const int n = std::min(RowBlock::kSize, count - start);
    const double* x = xs + start;
    float* o = out + start;
    if (indexed_) {
      if (rotational_)
        Block<V, true, true>(x, n, shift, dy, o);
      else
        Block<V, false, true>(x, n, shift, dy, o);
    } else {
      if (rotational_)
        Block<V, true, false>(x, n, shift, dy, o);
      else
        Block<V, false, false>(x, n, shift, dy, o);
    }
  }
}

void RoadwayEvaluator::EvaluateRow(const double* xs, int count, double shift, double dy,
                                   float* out) const {
  if (!active_)
    std::fill(out, out + std::max(count, 0), 0.0f);
  else if (isTypeB_)
    typeB_.EvaluateRow(xs, count, shift, dy, out);
  else
    RowDispatch::Run(*this, xs, count, shift, dy, out);
}

float RoadwayEvaluator::Evaluate(double dx, double dy) const {
  float out = 0.0f;
  EvaluateRow(&dx, 1, 0.0, dy, &out);
  return out;
}

}  // namespace veltaro
