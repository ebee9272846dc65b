#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/AngleTable.h"

namespace veltaro {

// A slot's angle tables prepared once per luminaire for the row kernels: each axis classified, so
// that an evenly stepped one is indexed instead of searched, and the steps through the candela
// table. Points into the slot's tables, which must outlive it and must not be re-read while it is
// in use. Defined here so that the row kernels can inline it.
class IntensityLookup {
 public:
  IntensityLookup() = default;  // dark: every lookup gives 0
  // The slot's tables must be usable (TablesUsable).
  explicit IntensityLookup(const SlotPhotometry& slot)
      : candela_(slot.Candela.data()),
        vertNext_(VerticalStep(slot)),
        horzNext_(HorizontalStep(slot)),
        rowStride_(slot.NumVertAngles),
        vert_(ClassifyAxis(slot.VertAngles.data(), slot.NumVertAngles)),
        horz_(ClassifyAxis(slot.HorzAngles.data(), slot.NumHorzAngles)) {}

  bool Dark() const { return candela_ == nullptr; }

  // The second pass of the row kernels where an axis must be searched: out[k] = I * factor[k]
  // with I at horizontal angle horz[k] (already wrapped and folded) and vertical angle vert[k],
  // 0 outside the tables. With `verticalOnly` the first plane is read and horz is not.
  template <bool verticalOnly>
  void Row(int count, const double* horz, const double* vert, const double* factor,
           float* out) const {
    using Steps = AngleAxis::Steps;
    const bool vertEven = vert_.steps == Steps::Exact;
    const bool horzEven = !verticalOnly && horz_.steps == Steps::Exact;
    if (candela_ == nullptr)
      std::fill(out, out + count, 0.0f);
    else if (vertEven && horzEven)
      RowOn<verticalOnly, true, true>(count, horz, vert, factor, out);
    else if (vertEven)
      RowOn<verticalOnly, true, false>(count, horz, vert, factor, out);
    else if (horzEven)
      RowOn<verticalOnly, false, true>(count, horz, vert, factor, out);
    else
      RowOn<verticalOnly, false, false>(count, horz, vert, factor, out);
  }

  // An evenly stepped axis as the row kernels index it on vector lanes.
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

  // Whether every axis a lookup reads is Exact, so that the kernels can find index and factor on
  // vector lanes, as Locate would, and read the candela table at flat offsets.
  bool Indexable(bool verticalOnly) const {
    using Steps = AngleAxis::Steps;
    return candela_ != nullptr && vert_.steps == Steps::Exact &&
           (verticalOnly || horz_.steps == Steps::Exact);
  }
  Indexing RowIndexing() const {
    const auto even = [](const AngleAxis& a) {
      return EvenAxis{a.first, a.last, a.invStep, static_cast<double>(a.count - 2)};
    };
    return {even(vert_), even(horz_), static_cast<double>(rowStride_)};
  }

  const float* Candela() const { return candela_; }
  std::ptrdiff_t RowStride() const { return rowStride_; }

 private:
  template <bool verticalOnly, bool vertEven, bool horzEven>
  void RowOn(int count, const double* horz, const double* vert, const double* factor,
             float* out) const {
    for (int k = 0; k < count; ++k) {
      int i = 0, j = 0;
      double fv = 0.0, fh = 0.0;
      if (!LocateOn<vertEven>(vert_, vert[k], i, fv) ||
          (!verticalOnly && !LocateOn<horzEven>(horz_, horz[k], j, fh))) {
        out[k] = 0.0f;
        continue;
      }
      const float* c00 = candela_ + j * rowStride_ + i;
      const double I = verticalOnly ? VerticalInterpolation(c00, vertNext_, fv)
                                    : Bilinear(c00, vertNext_, horzNext_, fv, fh);
      out[k] = static_cast<float>(I * factor[k]);
    }
  }

  const float* candela_ = nullptr;
  std::ptrdiff_t vertNext_ = 0;
  std::ptrdiff_t horzNext_ = 0;
  std::ptrdiff_t rowStride_ = 0;  // NumVertAngles
  AngleAxis vert_;
  AngleAxis horz_;
};

}  // namespace veltaro
