#pragma once

#include <vector>

#include "engine/core/ProjectModel.h"
#include "engine/diagrams/Canvas.h"

namespace veltaro {

// Where the roadway dialog draws its plan: the road (RoadLength x LaneWidth), or for "Cross Road"
// the square of side 2 x RoadLength + LaneWidth, fitted into a drawing area with its proportions
// kept and centred. Plan metres have y upwards; pixels have y downwards.
struct RoadwayPlanFrame {
  int left = 0;
  int top = 0;
  int width = 0;   // pixels from the plan's x = 0 to its far end
  int height = 0;  // pixels from its y = 0 to its top
  // Metres per pixel along each axis. Both are nearly equal; keeping them apart puts the road's
  // ends on the pixels the road is drawn to even when one side is only a few pixels.
  double scaleX = 0.0;
  double scaleY = 0.0;
  bool valid = false;  // false for an area too small, or dimensions that are no road

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  int ToPixelX(double x) const;
  int ToPixelY(double y) const;
};

// The plan in an area of width x height pixels, 10 pixels of it left free around the plan.
RoadwayPlanFrame FitRoadwayPlan(const RoadwaySettings& road, int width, int height);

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
