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
  const SlotPhotometry& data = model.Slots[slot];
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

namespace {

// How far the spacing across the room and the spacing along it differ, as a ratio's logarithm.
double SpacingMismatch(QuickArray a, double roomWidth, double roomLength) {
  return std::abs(std::log((roomWidth / a.Columns) / (roomLength / a.Rows)));
}

// The array of so many rows (or columns), with as many columns (or rows) as n then needs.
QuickArray WithRows(int rows, int n) {
  rows = std::clamp(rows, 1, n);
  return {rows, (n + rows - 1) / rows};
}
QuickArray WithColumns(int columns, int n) {
  columns = std::clamp(columns, 1, n);
  return {(n + columns - 1) / columns, columns};
}

int NearestLines(double ideal, int n) {
  if (!(ideal >= 1.0)) return 1;
  if (ideal >= n) return n;
  return static_cast<int>(std::nearbyint(ideal));
}

}  // namespace

QuickArray QuickArrayFor(int n, double roomWidth, double roomLength) {
  n = std::clamp(n, 0, PlacementList::kCapacity);
  if (n == 0) return {};
  // A room without a proper size has no proportions to follow: laid out as a square one.
  if (!(roomWidth > 0.0) || !(roomLength > 0.0) || !std::isfinite(roomWidth / roomLength))
    roomWidth = roomLength = 1.0;
  const double aspect = roomLength / roomWidth;
  const QuickArray byRows = WithRows(NearestLines(std::sqrt(n * aspect), n), n);
  const QuickArray byColumns = WithColumns(NearestLines(std::sqrt(n / aspect), n), n);
  const auto better = [&](QuickArray a, QuickArray b) {
    if (a.Count() != b.Count()) return a.Count() < b.Count();
    return SpacingMismatch(a, roomWidth, roomLength) < SpacingMismatch(b, roomWidth, roomLength);
  };
  QuickArray best{};
  for (const QuickArray a : {byRows, byColumns})
    if (a.Count() <= PlacementList::kCapacity && (best.Count() == 0 || better(a, best))) best = a;
  if (best.Count() != 0) return best;
  for (int rows = 1; rows <= n; ++rows) {
    const QuickArray a = WithRows(rows, n);
    if (a.Count() > PlacementList::kCapacity) continue;
    if (best.Count() == 0 ||
        SpacingMismatch(a, roomWidth, roomLength) < SpacingMismatch(best, roomWidth, roomLength))
      best = a;
  }
  return best;
}

QuickLayoutState QuickArrange(QuickLayoutState state, QuickDirection direction, double roomWidth,
                              double roomLength) {
  if (direction == QuickDirection::CountGiven) {
    state.AskedCount = std::clamp(state.Count, 0, PlacementList::kCapacity);
  } else {
    // Compared before the conversion so that a huge or non-finite ratio cannot overflow the int.
    const double wanted = state.QuickLux / state.QuickUnitLux;
    if (!(state.QuickLux > 0.0) || !(state.QuickUnitLux > 0.0) || !(wanted > 0.0))
      state.AskedCount = 0;
    else if (wanted >= PlacementList::kCapacity)
      state.AskedCount = PlacementList::kCapacity;
    else
      // A level that is a whole multiple of the estimate but for the last bits of the division
      // needs that multiple, not one more.
      state.AskedCount = std::max(1, static_cast<int>(std::ceil(wanted * (1.0 - 1e-12))));
  }
  state.Count = state.AskedCount;
  if (state.Count == 0) {
    state.EstimatedLux = 0.0;
    if (direction == QuickDirection::CountGiven) state.QuickLux = 0.0;
    return state;
  }
  const QuickArray array = QuickArrayFor(state.Count, roomWidth, roomLength);
  state.QuickRows = array.Rows;
  state.QuickColumns = array.Columns;
  state.Count = array.Count();
  state.EstimatedLux = state.Count * state.QuickUnitLux;
  if (direction == QuickDirection::CountGiven) state.QuickLux = state.EstimatedLux;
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
