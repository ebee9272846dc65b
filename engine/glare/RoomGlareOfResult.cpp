#include "engine/glare/RoomGlareOfResult.h"

#include <algorithm>

#include "engine/indoor/InterReflections.h"
#include "engine/photometry/AngleTable.h"
#include "engine/photometry/ZonalFlux.h"

namespace veltaro {

RoomGlare RoomGlareOf(const ProjectModel& model, const CalculationResult& result) {
  RoomGlare none;
  if (result.Kind != CalcKind::IndoorPointByPoint && result.Kind != CalcKind::IndoorQuick)
    return none;
  const auto guth = GuthPositionIndex::Load();
  if (!guth) {
    none.refused = "UGR cannot be calculated: " + guth.message().FullText();
    return none;
  }
  const int count = std::min<int>(result.Placements.Count, PlacementList::kCapacity);
  std::vector<GlareLuminaire> luminaires;
  for (int i = 0; i < count; ++i) {
    const LuminairePlacement& p = result.Placements[i];
    if (p.Type < 1 || p.Type > PhotometrySlots::kCount) continue;
    const IESFileData& file = model.Slots[p.Type];
    if (!SlotIsUsable(file)) continue;
    luminaires.push_back({&file, static_cast<double>(file.LumenScale), p.x, p.y,
                          static_cast<double>(p.MountingHeight),
                          static_cast<double>(p.Orientation)});
  }

  // The model's maintenance factor makes the exitances maintained values; the rating is for the
  // installation as new.
  const double mf = model.MaintainanceFactor > 0.0f ? model.MaintainanceFactor : 1.0;
  RoomExitances room;
  room.width = model.RoomWidth;
  room.length = model.RoomLength;
  room.floorHeight = model.WorkPlaneHeight;
  room.ceilingHeight = model.CeilingHeight;
  const CalcKindInfo& info = Info(result.Kind);
  for (int slot = info.firstSlot; slot <= info.lastSlot; ++slot) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += result.Placements[i].Type == slot ? 1 : 0;
    if (n == 0 || !SlotIsUsable(model.Slots[slot])) continue;
    ZonalQuantities zq;
    ComputeRoomQuantities(model, slot, n, zq);
    // A file the zonal test refuses reflects nothing in the grid either (its warning says so).
    if (zq.SlotLampFlux <= 0.0 || zq.RoomArea <= 0.0 || !ComputeZonalFlux(model.Slots[slot], zq))
      continue;
    const ExitanceCoefficients ec = ComputeExitanceCoefficients(
        zq, model.CeilingReflectance, model.WallsReflectance, model.FloorReflectance);
    room.walls += ec.WEC * zq.SlotLampFlux / zq.RoomArea / mf;
    room.ceiling += ec.CCEC * zq.SlotLampFlux / zq.RoomArea / mf;
  }
  room.floor = static_cast<double>(model.FloorReflectance) * result.Statistics.Average / mf;

  std::vector<GlareObserver> all = DefaultGlareObservers(model.RoomWidth, model.RoomLength);
  if (result.Kind == CalcKind::IndoorPointByPoint) {
    const std::vector<GlareObserver> placed = PlacedGlareObservers(model.GlareObservers);
    all.insert(all.end(), placed.begin(), placed.end());
  }
  return ComputeRoomGlare(luminaires, model.CIEOrient, room, all, guth.value());
}

}  // namespace veltaro
