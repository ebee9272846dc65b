#pragma once

// The angle tables of a photometric file and the lookups in them, for the literal point formulas
// and the fast row kernels alike: whether a slot's tables can be used, how an axis is stepped,
// the interval search, the bilinear interpolation, and the wrap and fold of a horizontal angle.
// The conventions are those of engine/photometry/Conventions.h.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/SlotPhotometry.h"

#if defined(__GNUC__)
#define VELTARO_HOT_INLINE inline __attribute__((always_inline))
#else
#define VELTARO_HOT_INLINE inline
#endif

namespace veltaro {

// Whether a slot's tables hold at least as many entries as their counts say, with one angle or
// more on each axis. A record whose tables are shorter gives no light rather than reading beyond
// them.
inline bool TablesUsable(const SlotPhotometry& slot) {
  const auto nV = static_cast<std::size_t>(std::max(slot.NumVertAngles, 0));
  const auto nH = static_cast<std::size_t>(std::max(slot.NumHorzAngles, 0));
  return nV >= 1 && nH >= 1 && slot.VertAngles.size() >= nV && slot.HorzAngles.size() >= nH &&
         slot.Candela.size() >= nV * nH;
}

// Whether a slot holds a file with usable tables; luminaires of any other slot contribute nothing.
bool SlotIsUsable(const SlotPhotometry& slot);

// v within [a[0], a[n-1]]; false for anything else, NaN included.
VELTARO_HOT_INLINE bool InRange(const float* a, int n, double v) {
  return v >= static_cast<double>(a[0]) && v <= static_cast<double>(a[n - 1]);
}

// The smallest i with v <= a[i + 1], for ascending angles and v in range: the interval a scan
// from index 0 finds, found by a binary search.
VELTARO_HOT_INLINE int FindInterval(const float* a, int n, double v) {
  if (n < 2) return 0;
  const float* k = std::lower_bound(a + 1, a + n, v,
                                    [](float x, double t) { return static_cast<double>(x) < t; });
  return std::min(static_cast<int>(k - a) - 1, n - 2);
}

// The interpolation factor of v within [a[i], a[i + 1]]; 0 for a single angle or an interval of
// zero width.
VELTARO_HOT_INLINE double Fraction(const float* a, int n, int i, double v) {
  if (n < 2) return 0.0;
  const double lo = a[i];
  const double width = static_cast<double>(a[i + 1]) - lo;
  return width == 0.0 ? 0.0 : (v - lo) / width;
}

// One angle table with what lets an evenly stepped one be indexed instead of searched.
struct AngleAxis {
  // Exact: within a millionth of a step of an even grid, so index and factor are computed on that
  // grid. Guessed: within a quarter of a step, so the computed index is at most one off.
  // Searched: uneven, a single angle, or not ascending.
  enum class Steps { Searched, Guessed, Exact };
  const float* angles = nullptr;
  int count = 0;
  double first = 0.0;
  double last = 0.0;
  double invStep = 0.0;
  Steps steps = Steps::Searched;
};

// The axis of `count` (1 or more) ascending angles.
AngleAxis ClassifyAxis(const float* angles, int count);

// Index and factor of v on an Exact axis; false outside the table, NaN included.
VELTARO_HOT_INLINE bool LocateEven(const AngleAxis& axis, double v, int& i, double& f) {
  if (!(v >= axis.first && v <= axis.last)) return false;
  const double t = (v - axis.first) * axis.invStep;
  i = std::min(static_cast<int>(t), axis.count - 2);
  f = t - i;
  return true;
}

// Index and factor of v in an axis; false outside the table, NaN included. Finds the interval
// FindInterval finds; on an Exact axis, at a tabulated angle, it may take the interval above with
// factor 0 where the search takes the one below with factor 1, which gives the same intensity.
VELTARO_HOT_INLINE bool Locate(const AngleAxis& axis, double v, int& i, double& f) {
  using Steps = AngleAxis::Steps;
  if (axis.steps == Steps::Exact) return LocateEven(axis, v, i, f);
  if (!(v >= axis.first && v <= axis.last)) return false;
  const int n = axis.count;
  const float* a = axis.angles;
  if (axis.steps == Steps::Guessed) {
    int k = std::min(static_cast<int>((v - axis.first) * axis.invStep), n - 2);
    while (k > 0 && v <= static_cast<double>(a[k])) --k;
    while (k < n - 2 && v > static_cast<double>(a[k + 1])) ++k;
    i = k;
  } else {
    i = FindInterval(a, n, v);
  }
  f = Fraction(a, n, i, v);
  return true;
}

// Locate, or LocateEven where the axis is known to be Exact.
template <bool even>
VELTARO_HOT_INLINE bool LocateOn(const AngleAxis& axis, double v, int& i, double& f) {
  if constexpr (even)
    return LocateEven(axis, v, i, f);
  else
    return Locate(axis, v, i, f);
}

// The intensity between c[0] and c[vertNext] at factor fv: the lookup of a single plane.
VELTARO_HOT_INLINE double VerticalInterpolation(const float* c, std::ptrdiff_t vertNext,
                                                double fv) {
  return c[0] + fv * (static_cast<double>(c[vertNext]) - c[0]);
}

// The bilinear interpolation between c00, the intensity at the lower corner of the cell, its
// neighbour vertNext on along the vertical angles (factor fv) and horzNext on along the planes
// (factor fh). A step of 0 stands for an axis of a single angle.
VELTARO_HOT_INLINE double Bilinear(const float* c00, std::ptrdiff_t vertNext,
                                   std::ptrdiff_t horzNext, double fv, double fh) {
  const double c0 = VerticalInterpolation(c00, vertNext, fv);
  const double c1 = VerticalInterpolation(c00 + horzNext, vertNext, fv);
  return c0 + (c1 - c0) * fh;
}

// The steps from one vertical angle's intensity to the next and from one plane to the next in
// SlotPhotometry::Candela; 0 where an axis has a single angle.
inline std::ptrdiff_t VerticalStep(const SlotPhotometry& slot) {
  return slot.NumVertAngles > 1 ? 1 : 0;
}
inline std::ptrdiff_t HorizontalStep(const SlotPhotometry& slot) {
  return slot.NumHorzAngles > 1 ? slot.NumVertAngles : 0;
}

// A horizontal angle brought into 0 to 360 by whole turns: one wrap for the angles the editors
// allow, the remainder of a division for anything a project file may carry.
inline double WrapToFullTurn(double C) {
  if (C < 0.0)
    C += 360.0;
  else if (C > 360.0)
    C -= 360.0;
  if (C < 0.0 || C > 360.0) {
    C = std::fmod(C, 360.0);
    if (C < 0.0) C += 360.0;
  }
  return C;
}

// A Type C horizontal angle in 0 to 360 brought into the range a symmetric file tabulates.
inline double FoldHorizontalAngle(int symmetry, double C) {
  switch (symmetry) {
    case 2:
      if (C > 270.0) return 360.0 - C;
      if (C > 180.0) return C - 180.0;
      if (C > 90.0) return 180.0 - C;
      return C;
    case 3:
      if (C < 90.0) return 180.0 - C;
      if (C > 270.0) return 540.0 - C;
      return C;
    case 4:
      return C > 180.0 ? 360.0 - C : C;
    default:
      return C;
  }
}

}  // namespace veltaro
