#include "engine/indoor/RadiosityInterReflections.h"

#include <algorithm>
#include <vector>

#include "engine/indoor/PlacementsOutsideRoom.h"
#include "engine/indoor/ReflectedIlluminance.h"
#include "engine/indoor/RoomRadiosity.h"

namespace veltaro {

RadiosityRoom RadiosityRoomOf(const ProjectModel& model) {
  RadiosityRoom room;
  room.Width = model.RoomWidth;
  room.Length = model.RoomLength;
  room.CeilingHeight = model.CeilingHeight;
  room.WorkPlaneHeight = model.WorkPlaneHeight;
  room.Ceiling = model.CeilingReflectance;
  room.Walls = model.WallsReflectance;
  room.Floor = model.FloorReflectance;
  room.PatchSize = model.RadiosityPatchSize;
  room.WorkPlaneReflects = model.RadiosityWorkPlaneReflects;
  return room;
}

bool AddRadiosityInterReflections(const ProjectModel& model, const PlacementList& list, int count,
                                  const IndoorGridArea& area, LuxGrid& grid,
                                  RoomRadiosity& radiosity, ProgressSink& progress, int threads) {
  count = std::clamp(count, 0, PlacementList::kCapacity);
  std::vector<PatchLightSource> sources;
  for (int k = 0; k < count; ++k) {
    const LuminairePlacement& p = list[k];
    // One outside the room would add light that never enters it.
    if (p.Type < 1 || p.Type > PhotometrySlots::kCount || !PlacementInsideRoom(model, p)) continue;
    const IESFileData& slot = model.Slots[p.Type];
    if (!SlotIsUsable(slot)) continue;
    sources.push_back(
        {&slot, p, SplitLuminaire(slot, p, model.CeilingHeight, model.WorkPlaneHeight)});
  }
  const IlluminanceOptions options{model.MaintainanceFactor, model.CIEOrient};
  if (!ComputeRoomRadiosity(RadiosityRoomOf(model), sources, options, radiosity, progress, threads))
    return false;
  return AddReflectedToGrid(radiosity.Patches, radiosity.Exitance, area, grid, progress, threads,
                            40, 60);
}

}  // namespace veltaro
