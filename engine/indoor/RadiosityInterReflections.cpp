#include "engine/indoor/RadiosityInterReflections.h"

#include <vector>

#include "engine/indoor/PlacementsOutsideRoom.h"
#include "engine/indoor/ReflectedIlluminance.h"
#include "engine/photometry/AngleTable.h"

namespace veltaro {

RadiositySettings RadiositySettingsOf(const ProjectModel& model) {
  return {model.RadiosityPatchSize, model.RadiosityWorkPlaneReflects};
}

RadiosityRoom RadiosityRoomOf(const ReflectingRoom& r, const RadiositySettings& settings) {
  RadiosityRoom room;
  room.Width = r.Geometry.Width;
  room.Length = r.Geometry.Length;
  room.CeilingHeight = r.Geometry.CeilingHeight;
  room.WorkPlaneHeight = r.Geometry.WorkPlaneHeight;
  room.Ceiling = r.CeilingReflectance;
  room.Walls = r.WallsReflectance;
  room.Floor = r.FloorReflectance;
  room.PatchSize = settings.PatchSize;
  room.WorkPlaneReflects = settings.WorkPlaneReflects;
  return room;
}

RadiosityRoom RadiosityRoomOf(const ProjectModel& model) {
  return RadiosityRoomOf(ReflectingRoomOf(model), RadiositySettingsOf(model));
}

bool AddRadiosityInterReflections(const ReflectingRoom& room, const RadiositySettings& settings,
                                  std::span<const LuminairePlacement> placements,
                                  const PhotometrySlots& photometry,
                                  const IlluminanceOptions& options, const IndoorGridArea& area,
                                  LuxGrid& grid, RoomRadiosity& radiosity, ProgressSink& progress,
                                  int threads) {
  const RoomGeometry& g = room.Geometry;
  std::vector<PatchLightSource> sources;
  for (const LuminairePlacement& p : placements) {
    // One outside the room would add light that never enters it.
    if (p.Slot < 1 || p.Slot > PhotometrySlots::kCount || !PlacementInsideRoom(g, p)) continue;
    const SlotPhotometry& slot = photometry[p.Slot];
    if (!SlotIsUsable(slot)) continue;
    sources.push_back({&slot, p, SplitLuminaire(slot, p, g.CeilingHeight, g.WorkPlaneHeight)});
  }
  if (!ComputeRoomRadiosity(RadiosityRoomOf(room, settings), sources, options, radiosity, progress,
                            threads))
    return false;
  return AddReflectedToGrid(radiosity.Patches, radiosity.Exitance, area, grid, progress, threads,
                            40, 60);
}

}  // namespace veltaro
