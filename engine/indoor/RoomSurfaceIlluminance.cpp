#include "engine/indoor/RoomSurfaceIlluminance.h"

#include <algorithm>

#include "engine/photometry/AngleTable.h"
#include "engine/photometry/ZonalFlux.h"

namespace veltaro {

RoomSurfaceIlluminance ComputeRoomSurfaceIlluminance(const ReflectingRoom& room,
                                                     const PhotometrySlots& slots, CalcKind kind,
                                                     const std::array<int, 4>& luminaires) {
  const CalcKindInfo& info = Info(kind);
  double wallExitance = 0.0, ceilingExitance = 0.0, wallDirect = 0.0;
  bool any = false;
  for (int slot = info.firstSlot; slot <= info.lastSlot; ++slot) {
    const int index = slot - info.firstSlot;
    if (index < 0 || index >= static_cast<int>(luminaires.size())) break;
    const SlotPhotometry& data = slots[slot];
    ZonalQuantities zq;
    ComputeRoomQuantities(room.Geometry, data, slot, luminaires[static_cast<size_t>(index)], zq);
    if (zq.SlotLampFlux == 0.0 || !SlotIsUsable(data) || !ComputeZonalFlux(data, zq) ||
        !(zq.RoomArea > 0.0))
      continue;
    const ExitanceCoefficients e = ComputeExitanceCoefficients(
        zq, room.CeilingReflectance, room.WallsReflectance, room.FloorReflectance);
    wallExitance += e.WEC * zq.SlotLampFlux / zq.RoomArea;
    ceilingExitance += e.CCEC * zq.SlotLampFlux / zq.RoomArea;
    if (zq.RoomCavityRatio > 0.0)
      wallDirect += (1.0 - DirectRatio(zq)) * zq.DownFraction * zq.LightOutputRatio *
                    zq.SlotLampFlux / zq.RoomArea * 2.5 / zq.RoomCavityRatio;
    any = true;
  }
  RoomSurfaceIlluminance s;
  if (!any) return s;
  // The coefficients take a reflectance of 1 as 0.99, which keeps them finite; so does this.
  if (room.WallsReflectance > 0.0f) {
    s.Walls = wallExitance / std::min(0.99, static_cast<double>(room.WallsReflectance));
    s.WallsReflected = std::max(0.0, *s.Walls - wallDirect);
  }
  if (room.CeilingReflectance > 0.0f)
    s.Ceiling = ceilingExitance / std::min(0.99, static_cast<double>(room.CeilingReflectance));
  return s;
}

}  // namespace veltaro
