#pragma once

#include <span>

#include "engine/core/CalculationQuantity.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/photometry/AngleTable.h"  // SlotIsUsable
#include "engine/photometry/Conventions.h"

namespace veltaro {

// The calculation area of an indoor grid: its extent in metres and the number of cells along x
// and y (1 to 500 each; the cell centres are the calculation points).
struct IndoorGridArea {
  double Width = 0.0;
  double Height = 0.0;
  int xCalcs = 0;
  int yCalcs = 0;
};

// How the indoor grid evaluates one placed luminaire: a luminaire whose opening is large compared
// with its height above the work plane is split into two or four part sources.
struct IndoorSplit {
  int sources = 1;    // 1, 2 or 4
  double dX = 0.0;    // the part sources lie at X -/+ dX (4 sources, or 2 split across x)
  double dY = 0.0;    // and at Y -/+ dY (4 sources, or 2 split across y)
  double weight = 1;  // of each part source
};

// The split of a luminaire of `slot` placed as `lum` under a ceiling `ceilingHeight` above a work
// plane `workPlaneHeight`.
IndoorSplit SplitLuminaire(const SlotPhotometry& slot, const LuminairePlacement& lum,
                           double ceilingHeight, double workPlaneHeight);

// What the indoor grid computes over: the area and its points, the luminaires and the slots their
// Slot names, the illuminance options and the room's heights.
struct IndoorGridInput {
  IndoorGridArea Area;
  std::span<const LuminairePlacement> Luminaires;
  const PhotometrySlots* Slots = nullptr;
  IlluminanceOptions Options;
  double CeilingHeight = 0.0;
  double WorkPlaneHeight = 0.0;
  CalculationQuantity Quantity;  // by default the horizontal illuminance on the work plane
};

// The input of the first `count` placements of `list` over `area` in the room of `model`.
inline IndoorGridInput IndoorGridInputOf(const ProjectModel& model, const PlacementList& list,
                                         int count, const IndoorGridArea& area) {
  return {area,
          std::span<const LuminairePlacement>(list.Items.data(), static_cast<size_t>(count)),
          &model.Slots,
          {model.MaintainanceFactor, model.CIEOrient},
          model.CeilingHeight,
          model.WorkPlaneHeight,
          CalculationQuantity{}};
}

// Fills rows 0..yCalcs-1, columns 0..xCalcs-1 of `grid` with the direct illuminance of the
// input's luminaires on the work plane. Row j holds the points at y index j. Rows run in
// parallel on `threads` threads (0: all cores); every cell adds its luminaires in list order in
// single precision, so the result is the same bit for bit for any thread count. Progress goes to
// `progress` under "Calculating Luxes" once per row. Returns false when cancelled; the grid is
// then incomplete. The input's quantity chooses the illuminance and the height of the points (by
// default the horizontal illuminance on the work plane).
bool CalculateIndoorGrid(const IndoorGridInput& input, LuxGrid& grid, ProgressSink& progress,
                         int threads = 0);

}  // namespace veltaro
