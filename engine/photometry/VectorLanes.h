#pragma once

// Lanes of doubles for the grid row kernels: two points at once (SSE2, the baseline), four where
// the processor has 256-bit vectors (AVX) or eight where it has 512-bit ones (AVX-512). Plain GCC
// vector types, so that arithmetic reads as arithmetic; every operation on them is an exactly
// rounded one lane by lane, so every width gives the same bits. The wide instantiations run only
// inside functions built for their instruction set, with contraction into fused multiply-adds
// off (their single rounding would change results); their by-value vectors never cross a real
// call, so the ABI note GCC gives for them does not apply.

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <type_traits>

#include "engine/photometry/AngleTable.h"
#include "engine/photometry/Conventions.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The four- and eight-lane rows rely on GCC inlining the generic row templates into an entry
// point built for AVX or AVX-512; clang refuses wide vectors in functions not built for them, so
// it takes the two-lane path, which gives the same results.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// The 512-bit intrinsics start from a deliberately undefined vector, which GCC 12 takes for an
// uninitialised one once they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#define VELTARO_WIDE_ROWS 1
#define VELTARO_AVX __attribute__((target("avx")))
#define VELTARO_AVX512 __attribute__((target("avx512f")))
#endif

#pragma GCC diagnostic ignored "-Wpsabi"

namespace veltaro::lanes {

using Pair = double __attribute__((vector_size(16)));
using Quad = double __attribute__((vector_size(32)));
using Oct = double __attribute__((vector_size(64)));

template <class V>
inline constexpr int kLanes = static_cast<int>(sizeof(V) / sizeof(double));

template <class V>
VELTARO_HOT_INLINE V Both(double x) {
  return V{} + x;
}

// Which lanes a comparison holds for: on two and four lanes a vector of all-ones and zero lanes,
// on eight a bit a lane, as AVX-512 keeps them (GCC 12 forms a vector of them lane by lane).
template <class V>
struct MaskType {
  using type = decltype(V{} < V{});
};
#if defined(VELTARO_WIDE_ROWS)
template <>
struct MaskType<Oct> {
  using type = __mmask8;
};
template <int predicate>
VELTARO_AVX512 inline __mmask8 CompareOcts(Oct a, Oct b) {
  return _mm512_cmp_pd_mask(a, b, predicate);
}
VELTARO_AVX512 inline Oct BlendOcts(__mmask8 m, Oct a, Oct b) {
  return _mm512_mask_blend_pd(m, b, a);
}
#endif
template <class V>
using MaskOf = typename MaskType<V>::type;
template <class V>
inline constexpr bool kMaskBits = !std::is_same_v<MaskOf<V>, decltype(V{} < V{})>;

// Comparisons lane by lane, against lanes or one double; false where either side is NaN. On
// doubles alone they are the plain comparisons, for code that takes a row's shared value or
// lanes alike.
#if defined(VELTARO_WIDE_ROWS)
#define VELTARO_MASK_BITS_COMPARISON(predicate) \
  if constexpr (kMaskBits<V>)                   \
    return CompareOcts<predicate>(a, b);        \
  else
#else
#define VELTARO_MASK_BITS_COMPARISON(predicate)
#endif
#define VELTARO_LANE_COMPARISON(Name, op, predicate)       \
  template <class V>                                       \
  VELTARO_HOT_INLINE MaskOf<V> Name(V a, V b) {            \
    VELTARO_MASK_BITS_COMPARISON(predicate) return a op b; \
  }                                                        \
  template <class V>                                       \
  VELTARO_HOT_INLINE MaskOf<V> Name(V a, double b) {       \
    return Name(a, Both<V>(b));                            \
  }                                                        \
  VELTARO_HOT_INLINE bool Name(double a, double b) {       \
    return a op b;                                         \
  }
VELTARO_LANE_COMPARISON(Less, <, _CMP_LT_OQ)
VELTARO_LANE_COMPARISON(LessEqual, <=, _CMP_LE_OQ)
VELTARO_LANE_COMPARISON(Greater, >, _CMP_GT_OQ)
VELTARO_LANE_COMPARISON(GreaterEqual, >=, _CMP_GE_OQ)
VELTARO_LANE_COMPARISON(Equal, ==, _CMP_EQ_OQ)
#undef VELTARO_LANE_COMPARISON
#undef VELTARO_MASK_BITS_COMPARISON

// Both masks.
template <class V>
VELTARO_HOT_INLINE MaskOf<V> And(MaskOf<V> a, MaskOf<V> b) {
  return static_cast<MaskOf<V>>(a & b);
}

// Whether a mask holds for a lane.
template <class V>
VELTARO_HOT_INLINE bool LaneHolds(MaskOf<V> m, int lane) {
  if constexpr (kMaskBits<V>)
    return (m >> lane) & 1;
  else
    return m[lane] != 0;
}

// a where the mask holds, b elsewhere.
template <class V>
VELTARO_HOT_INLINE V Select(MaskOf<V> m, V a, V b) {
#if defined(VELTARO_WIDE_ROWS)
  if constexpr (kMaskBits<V>) return BlendOcts(m, a, b);
#endif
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
// Called only from row templates that are forced inline into an AVX or AVX-512 entry point, so
// caller and callee always agree on how a wide vector is passed, whether these are inlined or not.
VELTARO_AVX inline Quad Min(Quad a, Quad b) {
  return _mm256_min_pd(a, b);
}
VELTARO_AVX inline Quad Max(Quad a, Quad b) {
  return _mm256_max_pd(a, b);
}
VELTARO_AVX inline Quad Sqrt(Quad x) {
  return _mm256_sqrt_pd(x);
}
VELTARO_AVX512 inline Oct Min(Oct a, Oct b) {
  return _mm512_min_pd(a, b);
}
VELTARO_AVX512 inline Oct Max(Oct a, Oct b) {
  return _mm512_max_pd(a, b);
}
VELTARO_AVX512 inline Oct Sqrt(Oct x) {
  return _mm512_sqrt_pd(x);
}
#endif

template <class V>
VELTARO_HOT_INLINE V Abs(V x) {
  return Select<V>(Less(x, 0.0), -x, x);
}

// |magnitude| with the sign of `sign` (a zero sign counts as positive, which the angles the
// kernels form never tell apart).
template <class V>
VELTARO_HOT_INLINE V CopySign(V magnitude, V sign) {
  return Select<V>(Less(sign, 0.0), -magnitude, magnitude);
}

// atan(y / x) for 0 <= y and 0 <= x, radians, within 3e-13 of the exact value; 0 when both are
// 0. The library's atan and atan2 cost as much as the rest of a point evaluation; this has a
// single division and selects instead of branches, which grid points would mispredict.
template <class V>
VELTARO_HOT_INLINE V AtanOfRatio(V y, V x) {
  const V lo = Min(x, y);
  const V hi = Max(x, y);
  // atan(lo / hi) = pi/4 + atan((lo - hi) / (lo + hi)) keeps the argument within tan(pi/8).
  const V reduce = Select<V>(Greater(lo, 0.41421356237309504880 * hi), Both<V>(1.0), Both<V>(0.0));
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
  const V swapped = Select<V>(Greater(y, x), Both<V>(1.0), Both<V>(0.0));  // pi/2 - atan(x / y)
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
  const auto below = Less(y, 0.0);
  const V a = AtanOfRatio(Abs(Lanes<V>(y)), Abs(x)) * units::kDegreesPerRadian;
  const MaskOf<V> behind = Less(x, 0.0);
  // Signs by two selects: comparing the masks themselves takes integer vector instructions that
  // AVX lacks.
  const V turned = Select<V>(behind, -a, a);
  V C = Select<V>(behind, Both<V>(180.0), Pick<V>(below, Both<V>(360.0), Both<V>(0.0))) +
        Pick<V>(below, -turned, turned);
  C = Select<V>(Equal(x, 0.0), Pick<V>(Greater(y, 0.0), Both<V>(90.0), Both<V>(270.0)), C);
  return Pick<V>(Equal(y, 0.0), Select<V>(behind, Both<V>(180.0), Both<V>(0.0)), C);
}

// C brought into 0 to 360 by one turn at most, as the first step of WrapToFullTurn.
template <class V>
VELTARO_HOT_INLINE V WrapOnceLanes(V C) {
  return C + Select<V>(Less(C, 0.0), Both<V>(360.0), Both<V>(0.0)) -
         Select<V>(Greater(C, 360.0), Both<V>(360.0), Both<V>(0.0));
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
      const V half = C - Select<V>(Greater(C, 180.0), Both<V>(180.0), Both<V>(0.0));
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
