#include "engine/glare/RoomGlareOfResult.h"

#include <algorithm>
#include <cmath>

#include "engine/indoor/RoomRadiosity.h"
#include "engine/photometry/AngleTable.h"
#include "engine/photometry/ZonalFlux.h"

namespace veltaro {

RoomGlare RoomGlareOf(const PhotometrySlots& slots, const ReflectingRoom& room,
                      const IlluminanceOptions& options,
                      const std::vector<GlareObserverPlacement>& placed,
                      const CalculationResult& result) {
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
    if (p.Slot < 1 || p.Slot > PhotometrySlots::kCount) continue;
    const SlotPhotometry& file = slots[p.Slot];
    if (!SlotIsUsable(file)) continue;
    luminaires.push_back({&file, static_cast<double>(file.LumenScale), p.x, p.y,
                          static_cast<double>(p.MountingHeight),
                          static_cast<double>(p.Orientation)});
  }

  // The maintenance factor makes the exitances maintained values; the rating is for the
  // installation as new.
  const double mf = options.MaintainanceFactor > 0.0 ? options.MaintainanceFactor : 1.0;
  const RoomGeometry& g = room.Geometry;
  RoomExitances exitances;
  exitances.width = g.Width;
  exitances.length = g.Length;
  exitances.floorHeight = g.WorkPlaneHeight;
  exitances.ceilingHeight = g.CeilingHeight;
  const CalcKindInfo& info = Info(result.Kind);
  for (int slot = info.firstSlot; slot <= info.lastSlot; ++slot) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += result.Placements[i].Slot == slot ? 1 : 0;
    if (n == 0 || !SlotIsUsable(slots[slot])) continue;
    ZonalQuantities zq;
    ComputeRoomQuantities(g, slots[slot], slot, n, zq);
    // A file the zonal test refuses reflects nothing in the grid either (its warning says so).
    if (zq.SlotLampFlux <= 0.0 || zq.RoomArea <= 0.0 || !ComputeZonalFlux(slots[slot], zq))
      continue;
    const ExitanceCoefficients ec = ComputeExitanceCoefficients(
        zq, room.CeilingReflectance, room.WallsReflectance, room.FloorReflectance);
    exitances.walls += ec.WEC * zq.SlotLampFlux / zq.RoomArea / mf;
    exitances.ceiling += ec.CCEC * zq.SlotLampFlux / zq.RoomArea / mf;
  }
  exitances.floor = static_cast<double>(room.FloorReflectance) * result.Statistics.Average / mf;

  std::vector<GlareObserver> all = DefaultGlareObservers(g.Width, g.Length);
  if (result.Kind == CalcKind::IndoorPointByPoint) {
    const std::vector<GlareObserver> more = PlacedGlareObservers(placed);
    all.insert(all.end(), more.begin(), more.end());
  }
  if (result.Radiosity) {
    // The radiosity gives the reflected light at any eye; its exitances are maintained values.
    const RoomRadiosity& radiosity = *result.Radiosity;
    return ComputeRoomGlare(
        luminaires, options.CIEOrient,
        [&radiosity, mf](const GlareObserver& obs) {
          const double n = std::hypot(obs.dirX, obs.dirY);
          if (!(n > 0.0)) return 0.0;
          return radiosity.IndirectIlluminance({obs.x, obs.y, obs.eyeHeight},
                                               {obs.dirX / n, obs.dirY / n, 0.0}) /
                 mf;
        },
        all, guth.value());
  }
  return ComputeRoomGlare(luminaires, options.CIEOrient, exitances, all, guth.value());
}

RoomGlare RoomGlareOf(const ProjectModel& model, const CalculationResult& result) {
  IlluminanceOptions options;
  options.MaintainanceFactor = model.MaintainanceFactor;
  options.CIEOrient = model.CIEOrient;
  return RoomGlareOf(model.Slots, ReflectingRoomOf(model), options, model.GlareObservers, result);
}

}  // namespace veltaro
