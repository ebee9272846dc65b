#include "engine/indoor/QuickLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CalcPoints.h"
#include "engine/core/GridStatistics.h"
#include "engine/indoor/IndoorGrid.h"
#include "engine/indoor/InterReflections.h"
#include "engine/photometry/ZonalFlux.h"

namespace veltaro {

Message QuickLayoutLm57Message() {
  return Message::Warning(
      "Elevation Angles do not comply with IESNA LM-57.  Cannot do Quick Layout Calculations.");
}

Result<double> QuickEstimate(const ProjectModel& model, int slot) {
  if (slot < 1 || slot > PhotometrySlots::kCount) return 0.0;
  ZonalQuantities zq;
  ComputeRoomQuantities(model, slot, zq);
  const IESFileData& data = model.Slots[slot];
  // Without a readable file there is nothing to estimate; the reader has reported why.
  if (!SlotIsUsable(data)) return 0.0;
  if (!ComputeZonalFlux(data, zq)) return QuickLayoutLm57Message();
  // A room without floor area gives no average.
  if (!(zq.RoomArea > 0.0)) return 0.0;

  double direct = 0.0;
  for (int z = 1; z <= 9; ++z)
    direct += ZonalMultiplier(z, zq.RoomCavityRatio) * zq.ZoneFlux[static_cast<size_t>(z)];
  double unitLux = direct / zq.RoomArea * model.MaintainanceFactor;
  if (model.DirectCalcsOnly)
    return std::isfinite(unitLux) ? Result<double>(unitLux) : IlluminanceBeyondRangeMessage();

  const ExitanceCoefficients e = ComputeExitanceCoefficients(
      zq, model.CeilingReflectance, model.WallsReflectance, model.FloorReflectance);
  const int xCalcs = CalcPointsWithinRule(model.xCalcs);
  const int yCalcs = CalcPointsWithinRule(model.yCalcs);
  double sum = 0.0;
  for (int i = 0; i < xCalcs; ++i)
    for (int j = 0; j < yCalcs; ++j)
      sum += (e.WEC + (e.CCEC - e.WEC) * PositionWeight(i, j, xCalcs, yCalcs, zq.RoomCavityRatio)) *
             zq.SlotLampFlux;
  unitLux += sum / (zq.RoomArea * xCalcs * yCalcs);
  // Lumens the dialog took but whose scale overflows, or a room of almost no area.
  if (!std::isfinite(unitLux)) return IlluminanceBeyondRangeMessage();
  return unitLux;
}

FactorPair QuickFactorPair(int n) {
  if (n <= 0) return {};
  int a = 1;
  while (a * a < n || n % a != 0) ++a;
  return {a, n / a};
}

QuickLayoutState QuickArrange(QuickLayoutState state, QuickDirection direction, double roomWidth,
                              double roomLength) {
  if (direction == QuickDirection::CountGiven) {
    state.Count = std::clamp(state.Count, 0, PlacementList::kCapacity);
    state.QuickLux = state.Count * state.QuickUnitLux / kQuickLayoutFactor;
  } else {
    // Compared before the conversion so that a huge or non-finite ratio cannot overflow the int.
    const double wanted = kQuickLayoutFactor * state.QuickLux / state.QuickUnitLux;
    if (!(state.QuickLux > 0.0) || !(state.QuickUnitLux > 0.0) || !(wanted > 0.0))
      state.Count = 0;
    else if (wanted >= PlacementList::kCapacity)
      state.Count = PlacementList::kCapacity;
    else
      state.Count = static_cast<int>(std::nearbyint(wanted));
  }
  if (state.Count == 0) return state;

  const FactorPair f = QuickFactorPair(state.Count);
  if (roomWidth > roomLength) {
    state.QuickColumns = f.a;
    state.QuickRows = f.b;
  } else {
    state.QuickRows = f.a;
    state.QuickColumns = f.b;
  }
  return state;
}

PlacementList QuickLayoutPlacements(const QuickLayoutState& state, double roomWidth,
                                    double roomLength, double mountingHeight) {
  PlacementList list;
  if (state.QuickColumns <= 0 || state.QuickRows <= 0) return list;
  const int n = std::clamp(state.Count, 0, PlacementList::kCapacity);
  for (int k = 0; k < n; ++k) {
    const int column = k % state.QuickColumns;
    const int row = k / state.QuickColumns;
    LuminairePlacement& p = list[k];
    p.x = static_cast<float>(roomWidth / (2.0 * state.QuickColumns) * (2 * column + 1));
    p.y = static_cast<float>(roomLength / (2.0 * state.QuickRows) * (2 * row + 1));
    p.MountingHeight = static_cast<float>(mountingHeight);
    p.Orientation = 0.0f;
    p.Tilt = 0.0f;
    p.Slot = 5;
  }
  list.Count = static_cast<std::uint8_t>(n);
  return list;
}

}  // namespace veltaro
