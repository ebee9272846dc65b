#pragma once

// What the row kernels share between their two passes: the first finds each point's table angles
// and geometric factor on vector lanes and, where the tables are evenly stepped, also its table
// index; the second reads the intensities, at the indexed offsets or by IntensityLookup::Row.

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/photometry/IntensityLookup.h"
#include "engine/photometry/VectorLanes.h"

namespace veltaro {

struct RowBlock {
  static constexpr int kSize = 64;  // keeps a block in the first-level cache
  double vert[kSize];               // vertical angle, or its interpolation factor when indexed
  double horz[kSize];               // horizontal angle, or its factor
  double factor[kSize];  // the geometric factor with the scale factors; 0 when indexed outside
  double offset[kSize];  // indexed: the flat candela offset
};

namespace lanes {

// Index and factor of v on an even axis as Locate finds them, and whether v lies within the axis
// (false for NaN); outside, index and factor are 0. The index is floor(t) taken exactly in
// doubles: rounding t + 2^52 gives an integer at most one above it.
template <class V>
VELTARO_HOT_INLINE MaskOf<V> IndexLanes(const IntensityLookup::EvenAxis& axis, V v, V& index,
                                        V& fraction) {
  const MaskOf<V> inside = And<V>(GreaterEqual(v, axis.first), LessEqual(v, axis.last));
  const V t = (v - axis.first) * axis.invStep;
  V whole = (t + 0x1p52) - 0x1p52;
  whole = whole - Select<V>(Greater(whole, t), Both<V>(1.0), Both<V>(0.0));
  whole = Min(whole, Both<V>(axis.lastInterval));
  index = Select<V>(inside, whole, Both<V>(0.0));
  fraction = Select<V>(inside, t - whole, Both<V>(0.0));
  return inside;
}

// Hands the lanes of points k, k + 1, ... to the second pass.
template <class V, bool indexed, bool verticalOnly>
VELTARO_HOT_INLINE void Stage(const IntensityLookup::Indexing& ix, RowBlock& block, int k, V vert,
                              V horz, V factor) {
  if constexpr (!indexed) {
    StoreLanes<V>(block.vert, k, vert);
    if constexpr (!verticalOnly) StoreLanes<V>(block.horz, k, horz);
    StoreLanes<V>(block.factor, k, factor);
  } else {
    V i, fv;
    MaskOf<V> inside = IndexLanes(ix.vert, vert, i, fv);
    V offset = i;
    if constexpr (!verticalOnly) {
      V j, fh;
      inside = And<V>(inside, IndexLanes(ix.horz, horz, j, fh));
      offset = j * ix.rowStride + i;
      StoreLanes<V>(block.horz, k, fh);
    }
    StoreLanes<V>(block.vert, k, fv);
    StoreLanes<V>(block.offset, k, Select<V>(inside, offset, Both<V>(0.0)));
    StoreLanes<V>(block.factor, k, Select<V>(inside, factor, Both<V>(0.0)));
  }
}

}  // namespace lanes

// The second pass for an Indexable table: the first pass found every index and factor, so each
// point is Bilinear at a flat offset. Point by point: gathering the four corners into vector lanes
// costs more than the lanes save. A point outside the tables comes with offset and factor 0.
template <bool verticalOnly>
VELTARO_HOT_INLINE void IndexedRow(const IntensityLookup& lookup, const RowBlock& block, int count,
                                   float* out) {
  const float* candela = lookup.Candela();
  const std::ptrdiff_t next = lookup.RowStride();
  for (int k = 0; k < count; ++k) {
    const float* c = candela + static_cast<std::ptrdiff_t>(block.offset[k]);
    const double fv = block.vert[k];
    const double I =
        verticalOnly ? VerticalInterpolation(c, 1, fv) : Bilinear(c, 1, next, fv, block.horz[k]);
    out[k] = static_cast<float>(I * block.factor[k]);
  }
}

// The second pass over a block of `count` points staged by Stage<V, indexed, verticalOnly>.
template <bool indexed, bool verticalOnly>
VELTARO_HOT_INLINE void FinishRowBlock(const IntensityLookup& lookup, const RowBlock& block,
                                       int count, float* out) {
  if constexpr (indexed)
    IndexedRow<verticalOnly>(lookup, block, count, out);
  else
    lookup.Row<verticalOnly>(count, block.horz, block.vert, block.factor, out);
}

}  // namespace veltaro
