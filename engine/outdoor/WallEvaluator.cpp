#include "engine/outdoor/WallEvaluator.h"

#include <algorithm>
#include <cmath>

#include "engine/outdoor/WallPointIlluminance.h"
#include "engine/photometry/AngleTable.h"
#include "engine/photometry/RowDispatch.h"
#include "engine/photometry/RowLookup.h"
#include "engine/photometry/VectorLanes.h"

namespace veltaro {

using units::kDegreesPerRadian;
using units::kRadiansPerDegree;

WallEvaluator::WallEvaluator(const SlotPhotometry& slot, const LuminairePlacement& lum,
                             const IlluminanceOptions& options)
    : isTypeB_(slot.IsTypeB),
      rotational_(slot.Symmetry == 1),
      x_(lum.x),
      y_(lum.y),
      h_(lum.MountingHeight),
      orientationDeg_(lum.Orientation) {
  active_ = y_ > 0.0 && TablesUsable(slot);
  if (!active_) return;
  lookup_ = IntensityLookup(slot);
  indexed_ = lookup_.Indexable(!isTypeB_ && rotational_);
  indexing_ = lookup_.RowIndexing();
  ySquared_ = y_ * y_;
  scale_ = options.MaintainanceFactor * slot.LumenScale / ySquared_;
  if (isTypeB_) {
    turned_ = lum.Orientation != 0.0f;
    if (turned_) {
      const double O = lum.Orientation * kRadiansPerDegree;
      yCot_ = y_ * TurnedAimCotangent(O);
      corrNumerator_ = y_ * std::sin(O) + yCot_;
    }
    verticalOffsetDeg_ = 90.0 - lum.Tilt;
  } else {
    symmetry_ = slot.Symmetry;
    // atan lies within 90 degrees, so one wrap brings C into 0 to 360 while the offset stays
    // within 270 of 0; a project file's wilder Orientation is first brought back by whole turns.
    double offset = orientationDeg_ - (options.CIEOrient ? 0.0 : 90.0);
    if (!(std::fabs(offset) <= 270.0)) {
      offset = std::fmod(offset, 360.0);
      if (offset > 270.0) offset -= 360.0;
      if (offset < -270.0) offset += 360.0;
    }
    cOffsetDeg_ = offset;
  }
}

// First passes over a block: the table angles of each point and cos^3 of its incidence with the
// scale factors. A point the turned-aim correction cannot place gets a NaN vertical angle, which
// no table covers. With y > 0, atan2(dz', y) is atan(dz' / y) and its cosine y / hypot(dz', y).
template <class V, bool turned, bool indexed>
VELTARO_HOT_INLINE void WallEvaluator::TypeBAngles(const double* us, int count, double shift,
                                                   double dz, RowBlock& block) const {
  using namespace lanes;
  const V y = Both<V>(y_);
  const double dz2 = dz * dz;
  const double dzNumerator = dz * corrNumerator_;
  for (int k = 0; k < count; k += kLanes<V>) {
    const V dx = x_ - LoadLanes<V>(us, k, count, shift);
    V dzTurned = Both<V>(dz);
    V undefined = Both<V>(0.0);
    if constexpr (turned) {
      const V denominator = yCot_ - dx;  // y / tan O + u - x
      dzTurned = dzNumerator / denominator;
      undefined = Select<V>(Equal(denominator, 0.0), Both<V>(__builtin_nan("")), undefined);
    }
    const V vDeg = CopySign(AtanOfRatio(Abs(dzTurned), y), dzTurned) * kDegreesPerRadian;
    const V vert = (vDeg - verticalOffsetDeg_) + undefined;
    const V across = Sqrt(dzTurned * dzTurned + ySquared_);
    const V horz = orientationDeg_ + CopySign(AtanOfRatio(Abs(dx), across), dx) * kDegreesPerRadian;
    const V cosTau = y_ / Sqrt(dz2 + dx * dx + ySquared_);
    Stage<V, indexed, false>(indexing_, block, k, vert, horz, cosTau * cosTau * cosTau * scale_);
  }
}

template <class V, bool rotational, bool indexed>
VELTARO_HOT_INLINE void WallEvaluator::TypeCAngles(const double* us, int count, double shift,
                                                   double dz, RowBlock& block) const {
  using namespace lanes;
  const V y = Both<V>(y_);
  const V dzAbs = Both<V>(std::fabs(dz));
  const V dzSign = Both<V>(dz);
  const double dz2 = dz * dz;
  for (int k = 0; k < count; k += kLanes<V>) {
    const V dx = x_ - LoadLanes<V>(us, k, count, shift);
    const V horizontal2 = dx * dx + ySquared_;
    // gamma from the downward axis: 90 at the luminaire's height, above 90 higher up.
    const V gamma =
        90.0 + CopySign(AtanOfRatio(dzAbs, Sqrt(horizontal2)), dzSign) * kDegreesPerRadian;
    const V cosTau = y_ / Sqrt(dz2 + horizontal2);
    V C{};
    if constexpr (!rotational) {
      C = CopySign(AtanOfRatio(Abs(dx), y), dx) * kDegreesPerRadian + cOffsetDeg_;
      C = FoldLanes(symmetry_, WrapOnceLanes(C));
    }
    Stage<V, indexed, rotational>(indexing_, block, k, gamma, C, cosTau * cosTau * cosTau * scale_);
  }
}

template <class V, bool indexed>
VELTARO_HOT_INLINE void WallEvaluator::Block(const double* us, int count, double shift, double dz,
                                             float* out) const {
  RowBlock block;
  if (isTypeB_) {
    if (turned_)
      TypeBAngles<V, true, indexed>(us, count, shift, dz, block);
    else
      TypeBAngles<V, false, indexed>(us, count, shift, dz, block);
    FinishRowBlock<indexed, false>(lookup_, block, count, out);
  } else if (rotational_) {
    TypeCAngles<V, true, indexed>(us, count, shift, dz, block);
    FinishRowBlock<indexed, true>(lookup_, block, count, out);
  } else {
    TypeCAngles<V, false, indexed>(us, count, shift, dz, block);
    FinishRowBlock<indexed, false>(lookup_, block, count, out);
  }
}

template <class V>
VELTARO_HOT_INLINE void WallEvaluator::Rows(const double* us, int count, double shift, double v,
                                            float* out) const {
  const double dz = v - h_;
  for (int start = 0; start < count; start += RowBlock::kSize) {
    const int n = std::min(RowBlock::kSize, count - start);
    if (indexed_)
      Block<V, true>(us + start, n, shift, dz, out + start);
    else
      Block<V, false>(us + start, n, shift, dz, out + start);
  }
}

void WallEvaluator::EvaluateRow(const double* us, int count, double v, float* out) const {
  if (!active_)
    std::fill(out, out + std::max(count, 0), 0.0f);
  else
    RowDispatch::Run(*this, us, count, 0.0, v, out);
}

float WallEvaluator::Evaluate(double u, double v) const {
  float out = 0.0f;
  EvaluateRow(&u, 1, v, &out);
  return out;
}

}  // namespace veltaro
