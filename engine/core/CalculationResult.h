#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CalcKind.h"
#include "engine/core/CalculationQuantity.h"
#include "engine/core/LuminairePlacement.h"
#include "engine/core/LuxGrid.h"
#include "engine/core/Message.h"
#include "engine/core/PointMask.h"
#include "engine/core/RequirementCheck.h"
#include "engine/core/SurfaceIlluminances.h"

namespace veltaro {

struct RoomRadiosity;  // engine/indoor/RoomRadiosity.h

// What one calculation produced. Result windows, the printed report and the command line each
// draw from the result they were given, never from the model's latest state.
struct CalculationResult {
  CalcKind Kind = CalcKind::IndoorPointByPoint;
  std::string CalcCaption;
  // The calculation area: lower-left corner (outdoor) or room corner (indoor), and its extent.
  float GridOriginX = 0.0f;
  float GridOriginY = 0.0f;
  float GridWidth = 0.0f;
  float GridHeight = 0.0f;
  int xCalcs = 0;
  int yCalcs = 0;
  // The illuminance the grid holds and the height of its points above the floor or the ground.
  CalculationQuantity Quantity;
  double PlaneHeight = 0.0;
  // The modelling index Ez / Eh where the grid is cylindrical and the horizontal illuminance at
  // the same points was calculated too.
  std::optional<GridStatistics> Modelling;
  // Indoors with the inter-reflections: the average illuminance of the walls and of the ceiling
  // by the zonal cavity method (RoomSurfaceIlluminance).
  std::optional<double> WallsIlluminance;
  std::optional<double> CeilingIlluminance;
  // And each wall's (in the order of SurfaceIlluminances::Wall): its own direct light
  // (WallDirectIlluminance) and the walls' reflected part by the method, which it takes as the
  // same on every wall; with the walls' average only.
  std::optional<std::array<double, 4>> WallIlluminances;
  // Shared so that several windows can keep the same grid without copying 1 MB each.
  std::shared_ptr<const LuxGrid> Grid;
  // The points of the grid that belong to the area, and the statistics over them.
  PointMask AreaPoints;
  GridStatistics Statistics;
  // The luminaires that were calculated, for diagrams that mark them.
  PlacementList Placements;
  // Indoor: the room's UGR on one line ("UGR: max 19.3 (Top wall 18.1, ...)") or why there is
  // none; empty for the other kinds.
  std::string GlareSummary;
  // The calculation's requirements checked against this result, one row per criterion; empty
  // where none were set.
  RequirementChecks Requirements;
  // Shown after the calculation, in order (the LM-57 warnings, for example).
  std::vector<Message> Warnings;
  // Indoors by radiosity: the average illuminance of the room's surfaces.
  std::optional<SurfaceIlluminances> Surfaces;
  // And the patches' exitances, for the reflected light at any eye (IndirectIlluminance).
  std::shared_ptr<const RoomRadiosity> Radiosity;
};

}  // namespace veltaro
