#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/photometry/HorizontalFold.h"
#include "engine/photometry/IESFileData.h"

namespace veltaro {

// A slot's intensity lookups prepared once per luminaire: evenly stepped angle tables are indexed
// instead of searched. Gives what TypeBIntensity and TypeCIntensity give, 0 outside the tabulated
// angles included (interpolation factors of equal steps are taken by multiplication, so the last
// bit may differ). Points into the slot's tables, which must outlive it. Defined here so that the
// grid loops can inline it.
class IntensityLookup {
 public:
  IntensityLookup() = default;
  // The slot's tables must hold at least their counts (UsableSlot).
  explicit IntensityLookup(const IESFileData& slot)
      : candela_(slot.Candela.data()),
        numVert_(slot.NumVertAngles),
        numHorz_(slot.NumHorzAngles),
        symmetry_(slot.Symmetry),
        vert_(MakeAxis(slot.VertAngles.data(), slot.NumVertAngles)),
        horz_(MakeAxis(slot.HorzAngles.data(), slot.NumHorzAngles)) {}

  double TypeB(double H, double V) const {
    if (candela_ == nullptr) return 0.0;
    int i = 0, j = 0;
    double fv = 0.0, fh = 0.0;
    if (!Locate(horz_, H, j, fh) || !Locate(vert_, V, i, fv)) return 0.0;
    return Bilinear(j, fh, i, fv);
  }

  // C in degrees, brought into 0 to 360 by whole turns and folded by the slot's symmetry.
  double TypeC(double gamma, double C) const {
    if (candela_ == nullptr) return 0.0;
    int i = 0;
    double fv = 0.0;
    if (symmetry_ == 1) {
      if (!Locate(vert_, std::fabs(gamma), i, fv)) return 0.0;
      const int i1 = numVert_ > 1 ? i + 1 : i;
      return candela_[i] + fv * (static_cast<double>(candela_[i1]) - candela_[i]);
    }
    int j = 0;
    double fh = 0.0;
    if (!Locate(horz_, FoldHorizontalAngle(symmetry_, WrapToFullTurn(C)), j, fh) ||
        !Locate(vert_, gamma, i, fv))
      return 0.0;
    return Bilinear(j, fh, i, fv);
  }

  // The second pass of the row kernels: out[k] = I * factor[k] with I at horizontal angle horz[k]
  // (already within the tabulated range convention: folded, wrapped) and vertical angle vert[k],
  // 0 outside the tables. With `verticalOnly` the first plane is read and horz is not.
  void Row(int count, const double* horz, const double* vert, const double* factor,
           bool verticalOnly, float* out) const {
    if (candela_ == nullptr) {
      std::fill(out, out + count, 0.0f);
    } else if (verticalOnly) {
      for (int k = 0; k < count; ++k) {
        int i = 0;
        double fv = 0.0;
        if (!Locate(vert_, vert[k], i, fv)) {
          out[k] = 0.0f;
          continue;
        }
        const int i1 = numVert_ > 1 ? i + 1 : i;
        const double I = candela_[i] + fv * (static_cast<double>(candela_[i1]) - candela_[i]);
        out[k] = static_cast<float>(I * factor[k]);
      }
    } else {
      for (int k = 0; k < count; ++k) {
        int i = 0, j = 0;
        double fv = 0.0, fh = 0.0;
        if (!Locate(horz_, horz[k], j, fh) || !Locate(vert_, vert[k], i, fv)) {
          out[k] = 0.0f;
          continue;
        }
        out[k] = static_cast<float>(Bilinear(j, fh, i, fv) * factor[k]);
      }
    }
  }

  // An exactly evenly stepped axis as the row kernels index it on vector lanes.
  struct EvenAxis {
    double first = 0.0;
    double last = 0.0;
    double invStep = 0.0;
    double lastInterval = 0.0;  // count - 2
  };
  struct Indexing {
    EvenAxis vert;
    EvenAxis horz;
    double rowStride = 0.0;  // NumVertAngles
  };

  // Whether every axis a lookup reads is exactly evenly stepped, so that the kernels can find
  // index and factor themselves, as Locate would, and read the candela table at flat offsets.
  bool Indexable(bool verticalOnly) const {
    return candela_ != nullptr && vert_.equalSteps && (verticalOnly || horz_.equalSteps);
  }
  Indexing RowIndexing() const {
    const auto even = [](const Axis& a) {
      return EvenAxis{a.first, a.last, a.invStep, static_cast<double>(a.count - 2)};
    };
    return {even(vert_), even(horz_), static_cast<double>(numVert_)};
  }

  const float* Candela() const { return candela_; }

  double FirstVertical() const { return vert_.first; }
  double LastVertical() const { return vert_.last; }

 private:
  struct Axis {
    const float* angles = nullptr;
    int count = 0;
    double first = 0.0;
    double last = 0.0;
    double invStep = 0.0;
    bool uniform = false;     // the index can be computed
    bool equalSteps = false;  // every interval is exactly invStep^-1 wide
  };

  static Axis MakeAxis(const float* angles, int count) {
    Axis axis;
    axis.angles = angles;
    axis.count = count;
    axis.first = angles[0];
    axis.last = angles[count - 1];
    if (count < 2) return axis;
    const double step = (axis.last - axis.first) / (count - 1);
    if (!(step > 0.0)) return axis;
    // Within a quarter step of even spacing the computed index is at most one off.
    bool uniform = true, equal = true;
    for (int k = 1; k < count && uniform; ++k) {
      uniform = angles[k] > angles[k - 1] &&
                std::fabs(angles[k] - (axis.first + k * step)) <= 0.25 * step;
      equal = equal && static_cast<double>(angles[k]) - angles[k - 1] == step;
    }
    axis.uniform = uniform;
    axis.equalSteps = uniform && equal;
    axis.invStep = 1.0 / step;
    return axis;
  }

  // The smallest i with v <= angles[i + 1] and the fraction of v within that interval; false
  // outside the table, NaN included.
  static bool Locate(const Axis& axis, double v, int& i, double& f) {
    if (!(v >= axis.first && v <= axis.last)) return false;
    const float* a = axis.angles;
    const int n = axis.count;
    if (n < 2) {
      i = 0;
      f = 0.0;
      return true;
    }
    int k = 0;
    if (axis.equalSteps) {
      // Exactly even steps: the index and factor are computed, no correction needed. At a
      // tabulated angle this takes the interval above it with factor 0 where a scan takes the
      // one below with factor 1: the same intensity.
      const double t = (v - axis.first) * axis.invStep;
      i = std::min(static_cast<int>(t), n - 2);
      f = t - i;
      return true;
    }
    if (axis.uniform) {
      k = std::clamp(static_cast<int>((v - axis.first) * axis.invStep), 0, n - 2);
      while (k > 0 && v <= static_cast<double>(a[k])) --k;
      while (k < n - 2 && v > static_cast<double>(a[k + 1])) ++k;
    } else {
      const float* hit = std::lower_bound(
          a + 1, a + n, v, [](float x, double t) { return static_cast<double>(x) < t; });
      k = std::min(static_cast<int>(hit - a) - 1, n - 2);
    }
    i = k;
    const double lo = a[k];
    if (axis.equalSteps) {
      f = (v - lo) * axis.invStep;
    } else {
      const double width = static_cast<double>(a[k + 1]) - lo;
      f = width == 0.0 ? 0.0 : (v - lo) / width;
    }
    return true;
  }

  static double WrapToFullTurn(double C) {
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

  double Bilinear(int j, double fh, int i, double fv) const {
    const int i1 = numVert_ > 1 ? i + 1 : i;
    const int j1 = numHorz_ > 1 ? j + 1 : j;
    const float* row0 = candela_ + static_cast<std::size_t>(j) * static_cast<std::size_t>(numVert_);
    const float* row1 =
        candela_ + static_cast<std::size_t>(j1) * static_cast<std::size_t>(numVert_);
    const double c0 = row0[i] + fv * (static_cast<double>(row0[i1]) - row0[i]);
    const double c1 = row1[i] + fv * (static_cast<double>(row1[i1]) - row1[i]);
    return c0 + (c1 - c0) * fh;
  }

  const float* candela_ = nullptr;
  int numVert_ = 0;
  int numHorz_ = 0;
  int symmetry_ = 0;
  Axis vert_;
  Axis horz_;
};

}  // namespace veltaro
