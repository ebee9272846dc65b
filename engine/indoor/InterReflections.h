#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/photometry/ZonalFlux.h"

namespace veltaro {

// Wall and ceiling cavity exitance coefficients, per lumen of lamp flux, relative to room area.
struct ExitanceCoefficients {
  double WEC = 0.0;
  double CCEC = 0.0;
};

// The coefficients of the zonal cavity method from the zonal quantities of one slot and the
// ceiling, wall and floor reflectances.
ExitanceCoefficients ComputeExitanceCoefficients(const ZonalQuantities& zq, double ceiling,
                                                 double walls, double floor);

// Weight in percent of the reflected light by room cavity ratio level 0..9, distance from the
// nearest wall along y (row r) and along x (column c), in tenths of the room: [level][r][c].
extern const std::uint8_t kPositionWeights[10][6][6];

// Share 0..1 of the reflected light at grid index (i, j) of an xCalcs x yCalcs grid, at room
// cavity ratio rcr.
double PositionWeight(int i, int j, int xCalcs, int yCalcs, double rcr);

// The message for a slot whose file cannot be integrated into zonal lumens.
Message InterReflectionLm57Message(int slot);

// The room the inter-reflections spread a slot's light over: its geometry and its surfaces.
struct ReflectingRoom {
  RoomGeometry Geometry;
  float CeilingReflectance = 0.0f;
  float WallsReflectance = 0.0f;
  float FloorReflectance = 0.0f;
};
ReflectingRoom ReflectingRoomOf(const ProjectModel& model);

// Adds the reflected illuminance of `luminaires` luminaires of slot `slot`, whose photometry is
// `data`, in `room` to rows 0..yCalcs-1, columns 0..xCalcs-1 (1 to 500 each) of `grid`. No
// luminaires (or lamps) add nothing; a slot whose file fails the zonal test adds nothing and
// appends its message to `warnings`. Progress goes under "Calculating Inter-Reflections" from
// `baseline` to `baseline + span`, once per row; returns false when cancelled.
bool AddInterReflections(const ReflectingRoom& room, const SlotPhotometry& data, int slot,
                         int luminaires, int xCalcs, int yCalcs, LuxGrid& grid,
                         std::vector<Message>& warnings, ProgressSink& progress, int baseline = 0,
                         int span = 100, int threads = 0);
// The same for slot `slot` of the room of `model` (nothing for a slot outside 1 to 34).
bool AddInterReflections(const ProjectModel& model, int slot, int luminaires, int xCalcs,
                         int yCalcs, LuxGrid& grid, std::vector<Message>& warnings,
                         ProgressSink& progress, int baseline = 0, int span = 100, int threads = 0);
// The same for the slot's count in TypeCounts.
bool AddInterReflections(const ProjectModel& model, int slot, int xCalcs, int yCalcs, LuxGrid& grid,
                         std::vector<Message>& warnings, ProgressSink& progress, int baseline = 0,
                         int span = 100, int threads = 0);

}  // namespace veltaro
