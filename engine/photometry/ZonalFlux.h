#pragma once

#include <array>

#include "engine/core/ProjectModel.h"
#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// The photometric quantities of the zonal cavity method for one slot in one room.
struct ZonalQuantities {
  std::array<double, 19> ZoneFlux{};  // [1..18]: lumens in the 10 degree zone k; [0] unused
  double TotalFlux = 0.0;
  double DownFraction = 0.0;
  double UpFraction = 0.0;
  // Luminaire flux over lamp flux. The zonal cavity method takes its downward and upward
  // fractions of the lamp lumens, which the exitance coefficients multiply; the two fractions
  // above are shares of the luminaire's own flux, so they are scaled by this. Files of absolute
  // photometry state no lamp of their own: theirs is 1.
  double LightOutputRatio = 1.0;
  double RoomCavityRatio = 0.0;
  double SlotLampFlux = 0.0;
  double RoomArea = 0.0;
  int ZoneSlot = 0;
};

// What the zonal cavity method needs of a room: its floor, its cavity and the maintenance factor
// that scales its lamps.
struct RoomGeometry {
  float Length = 0.0f;
  float Width = 0.0f;
  float CeilingHeight = 0.0f;
  float WorkPlaneHeight = 0.0f;
  float MaintainanceFactor = 1.0f;
};
RoomGeometry RoomGeometryOf(const ProjectModel& model);

// Room cavity ratio, lamp flux of `luminaires` luminaires of slot `slot` (whose photometry is
// `data`) and room area.
void ComputeRoomQuantities(const RoomGeometry& room, const SlotPhotometry& data, int slot,
                           int luminaires, ZonalQuantities& zq);
// The same for the slot of `model`.
void ComputeRoomQuantities(const ProjectModel& model, int slot, int luminaires,
                           ZonalQuantities& zq);
// The luminaires of `slot` in TypeCounts. Slots without a count (any but 1 to 5) have none in the
// room; slot 5 holds one, the quick layout's estimate being per luminaire.
int TypeCountOf(const ProjectModel& model, int slot);
// ComputeRoomQuantities with TypeCountOf(slot) luminaires.
void ComputeRoomQuantities(const ProjectModel& model, int slot, ZonalQuantities& zq);

// Zonal lumens, total and the down/up fractions. False when the vertical angles do not conform
// to IESNA LM-57; the quantities must not be used then.
bool ComputeZonalFlux(const SlotPhotometry& slot, ZonalQuantities& zq);

// The handbook's zonal multiplier Kz of zone 0..9 at room cavity ratio rcr; 0 for any other
// zone, since none of those sends light straight down.
double ZonalMultiplier(int zone, double rcr);

// D from the current ZoneFlux and RoomCavityRatio; 0 when there is no downward flux.
double DirectRatio(const ZonalQuantities& zq);

}  // namespace veltaro
