#pragma once

#include <vector>

#include "engine/core/ProjectModel.h"
#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/MetreFrame.h"

namespace veltaro {

// Where the roadway dialog draws its plan: the road (RoadLength x LaneWidth), or for "Cross Road"
// the square of side 2 x RoadLength + LaneWidth, fitted into an area of width x height pixels with
// its proportions kept and centred, 10 pixels of it left free around the plan; not valid for an
// area too small, or dimensions that are no road.
MetreFrame FitRoadwayPlan(const RoadwaySettings& road, int width, int height);

// The poles the plan shows: those of road.Arrangement within the road's length, where
// GenerateRoadwayPlacements puts them, whatever BeyondLeft and BeyondRight say. Too close a
// spacing would give more than can be told apart; the first kPlanPoleLimit of them stand in.
inline constexpr int kPlanPoleLimit = 2000;
std::vector<LuminairePlacement> RoadwayPlanPlacements(const RoadwaySettings& road);

// The whole plan over the canvas: the background colour around the road; the road white with
// blue kerb lines (a cross road as two white bands whose kerbs stop at the intersection); every
// pole in black as its arm, from the kerb (the centre line for "Double Arm") to the luminaire, and
// a disc of 6 pixels there.
void DrawRoadwayPlan(Canvas& canvas, const RoadwaySettings& road, Rgb background);

}  // namespace veltaro
