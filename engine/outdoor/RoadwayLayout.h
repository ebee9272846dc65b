#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/PointMask.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/OutdoorGrid.h"

namespace veltaro {

// Every roadway luminaire uses this photometry slot.
inline constexpr int kRoadwaySlot = 26;

inline constexpr std::string_view kSpacingNotPositive = "Spacing must be greater than zero!";
inline constexpr std::string_view kUnknownArrangement = "Please choose a roadway arrangement.";
inline constexpr std::string_view kRoadwayNotFinite =
    "The roadway dimensions must be finite numbers.";

// "This arrangement needs 120 luminaires; at most 100 fit." (`more` for a count that was not
// worked out to its end).
std::string TooManyRoadwayLuminairesText(long long needed, bool more = false);

// The placements of road.Arrangement, in the order the arrangement lists them. Refused, with the
// message to show, for a Spacing of 0 or less, an unknown arrangement, dimensions that are not
// finite, and an arrangement that needs more placements than a list holds.
Result<PlacementList> GenerateRoadwayPlacements(const RoadwaySettings& road);

// The placements of road.Arrangement that stand within the road's length, in the order the
// arrangement lists them: those GenerateRoadwayPlacements gives with BeyondLeft and BeyondRight
// off. At most `limit` of them, however many the list could hold; none for the dimensions it
// refuses.
std::vector<LuminairePlacement> RoadwayPlacementsWithinRoad(const RoadwaySettings& road, int limit);

// The road (RoadLength x LaneWidth), or for "Cross Road" the square of side
// 2 x RoadLength + LaneWidth; origin (0, 0).
OutdoorArea RoadwayCalculationArea(const RoadwaySettings& road);

// The road surfaces within RoadwayCalculationArea: the road itself, or for "Cross Road" its two
// roads, each across the whole square (x or y within [RoadLength, RoadLength + LaneWidth]).
std::vector<OutdoorArea> RoadSurfaces(const RoadwaySettings& road);

// The points of the xCalcs x yCalcs grid over RoadwayCalculationArea that lie on the road: all
// of them, but for "Cross Road" only those on its two roads (x or y within
// [RoadLength, RoadLength + LaneWidth]), the four corners between the arms left out.
PointMask RoadSurfaceMask(const RoadwaySettings& road, int xCalcs, int yCalcs);

}  // namespace veltaro
