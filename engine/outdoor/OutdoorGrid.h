#pragma once

#include <algorithm>
#include <cassert>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/CalcPoints.h"
#include "engine/core/CalculationQuantity.h"
#include "engine/core/ParallelRows.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/photometry/AngleTable.h"
#include "engine/photometry/Conventions.h"

namespace veltaro {

// The rectangle an outdoor grid covers, in plan metres (x to the right, y upwards): its
// lower-left corner and its extent.
struct OutdoorArea {
  float OriginX = 0.0f;
  float OriginY = 0.0f;
  float Width = 0.0f;
  float Height = 0.0f;
  friend bool operator==(const OutdoorArea&, const OutdoorArea&) = default;
};

inline constexpr std::string_view kCalculatingLuxes = "Calculating Luxes";

inline IlluminanceOptions OptionsOf(const ProjectModel& model) {
  return {model.MaintainanceFactor, model.CIEOrient};
}

// What each outdoor grid computes over, the same for all three: the area and its xCalcs x yCalcs
// points (1 to kMaxCalcPoints each), the luminaires (at most a list's capacity) and the slots
// their Slot names, and the illuminance options. The calculation request checks all of it once;
// the grids assert it.
struct OutdoorGridInput {
  OutdoorArea Area;
  int xCalcs = 0;
  int yCalcs = 0;
  std::span<const LuminairePlacement> Luminaires;
  const PhotometrySlots* Slots = nullptr;
  IlluminanceOptions Options;
  // The road's C0 rotation in degrees (the roadway grid; the others ignore it).
  float C0Rotation = 0.0f;
  // What the horizontal areas calculate (the roadway and the wall give their own illuminance).
  CalculationQuantity Quantity;

  bool Holds() const {
    return xCalcs >= 1 && xCalcs <= kMaxCalcPoints && yCalcs >= 1 && yCalcs <= kMaxCalcPoints &&
           Luminaires.size() <= static_cast<size_t>(PlacementList::kCapacity) && Slots != nullptr;
  }
};

// The input of the first `count` placements of `placements` over `area`, with the grid size,
// slots, options and road C0 rotation of `model`.
inline OutdoorGridInput OutdoorGridInputOf(const ProjectModel& model,
                                           const PlacementList& placements, int count,
                                           const OutdoorArea& area) {
  return {area,
          model.xCalcs,
          model.yCalcs,
          std::span<const LuminairePlacement>(placements.Items.data(), static_cast<size_t>(count)),
          &model.Slots,
          OptionsOf(model),
          model.Road.C0Rotation,
          CalculationQuantity{}};
}

// The slot a placement draws on, or null when it cannot give light: a Slot outside the slots, a
// slot without a file, or tables shorter than their counts claim.
inline const SlotPhotometry* UsableSlot(const PhotometrySlots& slots, int type) {
  if (type < 1 || type > PhotometrySlots::kCount) return nullptr;
  const SlotPhotometry& slot = slots[type];
  return SlotIsUsable(slot) ? &slot : nullptr;
}

// The calculation points of a horizontal area: the centres of an nx x ny division, xs from left
// to right and ys from the bottom upwards.
struct GridPoints {
  std::vector<double> xs;
  std::vector<double> ys;
};

inline GridPoints GroundGridPoints(const OutdoorArea& area, int nx, int ny) {
  GridPoints p{std::vector<double>(static_cast<size_t>(nx)),
               std::vector<double>(static_cast<size_t>(ny))};
  const double stepX = static_cast<double>(area.Width) / nx;
  const double stepY = static_cast<double>(area.Height) / ny;
  const double x0 = area.OriginX + 0.5 * stepX;
  const double y0 = area.OriginY + 0.5 * stepY;
  for (int i = 0; i < nx; ++i) p.xs[static_cast<size_t>(i)] = x0 + i * stepX;
  for (int r = 0; r < ny; ++r) p.ys[static_cast<size_t>(r)] = y0 + r * stepY;
  return p;
}

// The row loop the outdoor engines share. Row r of the points (ys[r], from the bottom of the area
// upwards) goes to grid row ny - 1 - r, so that row 0 is the top of the drawn plan. Every cell adds
// the luminaires in list order in single precision, whichever thread runs its row; the row is
// swept once per luminaire (luminaire(xs, nx, y, out) fills out[i] with its light at (xs[i], y)),
// which keeps that luminaire's constants and branches steady. The sums build up on the thread's
// own stack and reach the grid once: the ends of neighbouring rows share cache lines, which
// threads working on them would otherwise pass back and forth at every luminaire.
template <class Luminaire>
bool FillOutdoorRows(const Luminaire* luminaires, int count, const double* xs, int nx,
                     const double* ys, int ny, LuxGrid& grid, ProgressSink& progress, int threads) {
  return ParallelRows(
      ny,
      [&](int r) {
        float contribution[LuxGrid::kSize];
        float sum[LuxGrid::kSize];
        const double y = ys[r];
        std::fill(sum, sum + nx, 0.0f);
        for (int j = 0; j < count; ++j) {
          luminaires[j](xs, nx, y, contribution);
          for (int i = 0; i < nx; ++i) sum[i] += contribution[i];
        }
        std::copy(sum, sum + nx, grid.Row(ny - 1 - r));
      },
      progress, kCalculatingLuxes, threads, 0, 100, static_cast<double>(nx) * count);
}

}  // namespace veltaro
