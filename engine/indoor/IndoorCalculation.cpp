#include "engine/indoor/IndoorCalculation.h"

#include <algorithm>
#include <memory>

#include "engine/core/GridStatistics.h"
#include "engine/indoor/IndoorGrid.h"
#include "engine/indoor/InterReflections.h"
#include "engine/indoor/PlacementsOutsideRoom.h"
#include "engine/photometry/ZonalFlux.h"

namespace veltaro {

namespace {

int LuminairesOfType(const PlacementList& list, int count, int slot) {
  int n = 0;
  for (int i = 0; i < count; ++i) n += list[i].Type == slot ? 1 : 0;
  return n;
}

}  // namespace

Result<CalculationResult> RunIndoorSequence(const ProjectModel& model, bool quick,
                                            ProgressSink& progress, int threads) {
  const CalcKind kind = quick ? CalcKind::IndoorQuick : CalcKind::IndoorPointByPoint;
  const PlacementList& list = model.List(kind);
  const int count = std::min<int>(list.Count, PlacementList::kCapacity);
  if (count < 1)
    return Message::Info(std::string(kNoLuminairesInRoom)).Because(Refusal::NoLuminaires);

  CalculationResult result;
  result.Kind = kind;
  result.CalcCaption = std::string(Info(kind).caption);
  result.GridOriginX = 0.0f;
  result.GridOriginY = 0.0f;
  result.GridWidth = model.RoomWidth;
  result.GridHeight = model.RoomLength;
  // The dialogs keep the counts within 10 to 500; a damaged project file must not reach past
  // the grid's rows.
  result.xCalcs = std::clamp(model.xCalcs, 10, 500);
  result.yCalcs = std::clamp(model.yCalcs, 10, 500);
  result.Placements = list;
  result.Placements.Count = static_cast<std::uint8_t>(count);

  auto grid = std::make_shared<LuxGrid>();
  const IndoorGridArea area{result.GridWidth, result.GridHeight, result.xCalcs, result.yCalcs};

  progress.Report("Calculating Luxes", 0);
  if (!CalculateIndoorGrid(model, list, count, area, *grid, progress, threads))
    return CalculationCancelledMessage();

  if (!model.DirectCalcsOnly) {
    progress.Report("Calculating Inter-Reflections", 0);
    const CalcKindInfo& info = Info(kind);
    // Each slot of the kind fills its share of the gauge; slots without luminaires leave theirs.
    const int slots = info.lastSlot - info.firstSlot + 1;
    const int span = 100 / slots;
    const PlacementsOutside outside = PlacementsOutsideRoom(model, list, count);
    if (outside.warning) result.Warnings.push_back(*outside.warning);
    for (int slot = info.firstSlot; slot <= info.lastSlot; ++slot) {
      const int baseline = (slot - info.firstSlot) * span;
      // TypeCounts holds one luminaire for the quick layout, whose estimate is per luminaire;
      // its grid reflects the light of every luminaire it placed.
      const int luminaires =
          std::max(0, (quick ? LuminairesOfType(list, count, slot) : TypeCountOf(model, slot)) -
                          outside.perSlot[static_cast<size_t>(slot)]);
      if (!AddInterReflections(model, slot, luminaires, result.xCalcs, result.yCalcs, *grid,
                               result.Warnings, progress, baseline, span, threads))
        return CalculationCancelledMessage();
    }
  }

  if (!GridValuesFinite(*grid, result.xCalcs, result.yCalcs))
    return IlluminanceBeyondRangeMessage();
  result.Statistics = ComputeGridStatistics(*grid, result.xCalcs, result.yCalcs);
  result.Grid = std::move(grid);
  return result;
}

}  // namespace veltaro
