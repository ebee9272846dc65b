#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CalculationResult.h"
#include "engine/diagrams/Canvas.h"
#include "engine/outdoor/OutdoorGrid.h"
#include "engine/printing/PageFrame.h"

namespace veltaro {

inline constexpr std::string_view kPlanTitleSuffix = " - Plan";

// Where a luminaire's aim points in the plan's metres, from its position: unit length, x to the
// right, y as the plan's own y runs (down the page indoors and in front of a wall, up outdoors).
// Orientation 0 points to the top of the drawn plan and grows clockwise; the roadway's
// generated luminaires face into the road (0 towards -y), as its grid reads them.
struct PlanDirection {
  double x = 0.0;
  double y = 0.0;
};
PlanDirection AimDirection(CalcKind kind, float orientationDeg);

// How far from its position, in metres along the plan, a luminaire's line of aim is drawn:
// outdoors to where its aim meets the ground (or the wall), 0 where it points straight down or
// has no aim of its own (indoors).
double AimReach(CalcKind kind, const LuminairePlacement& placement);

// The plan of a calculation: its area, every luminaire at its position with its line of aim
// and its number in the placement list beside it, where a number fits without touching another
// text (one that does not fit is left out), and a caption with the area and the count. Where
// only `surfaces` of the area are calculated (a cross road's two roads), the rest is hatched.
void DrawPlanPage(Canvas& canvas, const ReportHeader& header, bool drawBorder,
                  const std::string& pageTitle, const CalculationResult& result,
                  const std::vector<OutdoorArea>& surfaces = {});

}  // namespace veltaro
