#pragma once

// Lanes of doubles for the grid row kernels: two points at once (SSE2, the baseline) or four where
// the processor has 256-bit vectors. Plain GCC vector types, so that arithmetic reads as
// arithmetic; every operation on them is an exactly rounded one lane by lane, so both widths give
// the same bits. The wide instantiations run only inside functions built for AVX (never with FMA,
// whose single rounding would change results); their by-value vectors never cross a real call, so
// the ABI note GCC gives for them does not apply.

#include <algorithm>
#include <cfloat>
#include <cstring>

#include "engine/photometry/AngleTable.h"
#include "engine/photometry/Conventions.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The four-lane rows rely on GCC inlining the generic row templates into an AVX entry point;
// clang refuses 256-bit vectors in functions not built for AVX, so it takes the two-lane path,
// which gives the same results.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#include <immintrin.h>
#define VELTARO_WIDE_ROWS 1
#define VELTARO_AVX __attribute__((target("avx")))
#endif

#pragma GCC diagnostic ignored "-Wpsabi"

namespace veltaro::lanes {

using Pair = double __attribute__((vector_size(16)));
using Quad = double __attribute__((vector_size(32)));

template <class V>
inline constexpr int kLanes = static_cast<int>(sizeof(V) / sizeof(double));

template <class V>
using MaskOf = decltype(V{} < V{});

template <class V>
VELTARO_HOT_INLINE V Both(double x) {
  return V{} + x;
}

template <class V>
VELTARO_HOT_INLINE V Select(MaskOf<V> m, V a, V b) {
  return m ? a : b;
}

VELTARO_HOT_INLINE Pair Min(Pair a, Pair b) {
#if defined(__SSE2__)
  return _mm_min_pd(a, b);
#else
  return a < b ? a : b;
#endif
}

VELTARO_HOT_INLINE Pair Max(Pair a, Pair b) {
#if defined(__SSE2__)
  return _mm_max_pd(a, b);
#else
  return a > b ? a : b;
#endif
}

VELTARO_HOT_INLINE Pair Sqrt(Pair x) {
#if defined(__SSE2__)
  return _mm_sqrt_pd(x);
#else
  return Pair{__builtin_sqrt(x[0]), __builtin_sqrt(x[1])};
#endif
}

#if defined(VELTARO_WIDE_ROWS)
// Called only from row templates that are forced inline into an AVX entry point, so caller and
// callee always agree on how a 256-bit vector is passed, whether these are inlined or not.
VELTARO_AVX inline Quad Min(Quad a, Quad b) {
  return _mm256_min_pd(a, b);
}
VELTARO_AVX inline Quad Max(Quad a, Quad b) {
  return _mm256_max_pd(a, b);
}
VELTARO_AVX inline Quad Sqrt(Quad x) {
  return _mm256_sqrt_pd(x);
}
#endif

template <class V>
VELTARO_HOT_INLINE V Abs(V x) {
  return Select<V>(x < 0.0, -x, x);
}

// |magnitude| with the sign of `sign` (a zero sign counts as positive, which the angles the
// kernels form never tell apart).
template <class V>
VELTARO_HOT_INLINE V CopySign(V magnitude, V sign) {
  return Select<V>(sign < 0.0, -magnitude, magnitude);
}

// atan(y / x) for 0 <= y and 0 <= x, radians, within 3e-13 of the exact value; 0 when both are
// 0. The library's atan and atan2 cost as much as the rest of a point evaluation; this has a
// single division and selects instead of branches, which grid points would mispredict.
template <class V>
VELTARO_HOT_INLINE V AtanOfRatio(V y, V x) {
  const V lo = Min(x, y);
  const V hi = Max(x, y);
  // atan(lo / hi) = pi/4 + atan((lo - hi) / (lo + hi)) keeps the argument within tan(pi/8).
  const V reduce = Select<V>(lo > 0.41421356237309504880 * hi, Both<V>(1.0), Both<V>(0.0));
  const V t = (lo - reduce * hi) / Max(hi + reduce * lo, Both<V>(DBL_MIN));
  const V s = t * t;
  // Chebyshev fit of atan(t) / t in s = t^2 over |t| <= tan(pi/8), evaluated by pairs (Estrin)
  // to keep the dependency chain short.
  const V s2 = s * s;
  const V p01 = 0.9999999999992437 - 0.3333333327690408 * s;
  const V p23 = 0.19999993052852438 - 0.1428538654757615 * s;
  const V p45 = 0.11103456996884939 - 0.08992554733325248 * s;
  const V p67 = 0.06974208500592097 - 0.037655320648088304 * s;
  const V p = (p01 + s2 * p23) + (s2 * s2) * (p45 + s2 * p67);
  const V angle = p * t + reduce * (units::kPi / 4.0);
  const V swapped = Select<V>(y > x, Both<V>(1.0), Both<V>(0.0));  // pi/2 - atan(x / y)
  return swapped * (units::kPi / 2.0) + (1.0 - 2.0 * swapped) * angle;
}

// A value for every lane: the lanes themselves, or one double in each.
template <class V>
VELTARO_HOT_INLINE V Lanes(V v) {
  return v;
}
template <class V>
VELTARO_HOT_INLINE V Lanes(double x) {
  return Both<V>(x);
}

// Select for a mask of lanes, or for one condition that holds for every lane.
template <class V>
VELTARO_HOT_INLINE V Pick(MaskOf<V> m, V a, V b) {
  return Select<V>(m, a, b);
}
template <class V>
VELTARO_HOT_INLINE V Pick(bool m, V a, V b) {
  return m ? a : b;
}

// The direction of (x, y) counter-clockwise from +x in degrees, 0 to 360, as PlanDirection takes
// it: the axes exactly, else atan(|y| / |x|) turned into its quadrant. y is a lane of V per point
// or one double shared by the row, whose cases are then decided once.
template <class V, class Y>
VELTARO_HOT_INLINE V PlanDirectionLanes(V x, Y y) {
  const auto below = y < 0.0;
  const V a = AtanOfRatio(Abs(Lanes<V>(y)), Abs(x)) * units::kDegreesPerRadian;
  const MaskOf<V> behind = x < 0.0;
  // Signs by two selects: comparing the masks themselves takes integer vector instructions that
  // AVX lacks.
  const V turned = Select<V>(behind, -a, a);
  V C = Select<V>(behind, Both<V>(180.0), Pick<V>(below, Both<V>(360.0), Both<V>(0.0))) +
        Pick<V>(below, -turned, turned);
  C = Select<V>(x == 0.0, Pick<V>(y > 0.0, Both<V>(90.0), Both<V>(270.0)), C);
  return Pick<V>(y == 0.0, Select<V>(behind, Both<V>(180.0), Both<V>(0.0)), C);
}

// C brought into 0 to 360 by one turn at most, as the first step of WrapToFullTurn.
template <class V>
VELTARO_HOT_INLINE V WrapOnceLanes(V C) {
  return C + Select<V>(C < 0.0, Both<V>(360.0), Both<V>(0.0)) -
         Select<V>(C > 360.0, Both<V>(360.0), Both<V>(0.0));
}

// Points k, k + 1, ... of a block plus the shift; past the block's end the last point repeats.
template <class V>
VELTARO_HOT_INLINE V LoadLanes(const double* values, int k, int count, double shift) {
  V v{};
  if (k + kLanes<V> <= count) {
    std::memcpy(&v, values + k, sizeof v);
  } else {
    for (int lane = 0; lane < kLanes<V>; ++lane) v[lane] = values[std::min(k + lane, count - 1)];
  }
  return v + shift;
}

// Stores all lanes: the arrays the kernels fill hold whole vectors.
template <class V>
VELTARO_HOT_INLINE void StoreLanes(double* to, int k, V v) {
  std::memcpy(to + k, &v, sizeof v);
}

// FoldHorizontalAngle by min and max, for several angles at once.
template <class V>
VELTARO_HOT_INLINE V FoldLanes(int symmetry, V C) {
  switch (symmetry) {
    case 2: {
      const V half = C - Select<V>(C > 180.0, Both<V>(180.0), Both<V>(0.0));
      return Min(half, 180.0 - half);
    }
    case 3: {
      const V up = Max(C, 180.0 - C);
      return Min(up, 540.0 - up);
    }
    case 4:
      return Min(C, 360.0 - C);
    default:
      return C;
  }
}

}  // namespace veltaro::lanes
