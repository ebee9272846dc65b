#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LuminairePlacement.h"
#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"

namespace veltaro {

// Where the road is evaluated: the field between two consecutive luminaires of the row nearest
// the lower kerb, the pair nearest the middle of the road, its grid of points, the observers, and
// the strips either side of the kerbs. Observers look along +x; lane 1 lies at the lower kerb.
struct RoadField {
  double start = 0.0;   // x of the field's first luminaire
  double length = 0.0;  // the spacing between the two luminaires
  int along = 0;        // points along the field
  double step = 0.0;    // length / along
  int lanes = 1;
  double laneWidth = 0.0;
  double width = 0.0;              // kerb to kerb
  double height = 0.0;             // the luminaires' mounting height
  std::vector<double> xs;          // the points along: start + step / 2 + k step
  std::vector<double> ys;          // three a lane across: 1/6, 1/2, 5/6 of its width, lane 1 first
  double observerX = 0.0;          // 60 m before the field
  std::vector<double> observerYs;  // the middle of each lane
  std::vector<double> glareXs;     // the TI observer's positions: from 2.75 (H - 1.5) before
  // The strips of the edge ratio, each as three rows across: below the lower kerb, inside it,
  // inside the upper kerb, beyond it.
  std::vector<double> stripYs[4];
  // What the road lacks to be evaluated as on a long road; empty when nothing. With it, the
  // RoadLength that would hold them.
  std::string tooShort;
  double lengthNeeded = 0.0;
};

inline constexpr double kObserverDistance = 60.0;  // m before the field
inline constexpr double kEyeHeight = 1.5;          // m above the road
inline constexpr double kLuminanceReach = 12.0;    // tan epsilon up to which luminaires count
inline constexpr double kGlareReach = 500.0;       // m ahead of the TI observer

inline constexpr std::string_view kRoadNotStraight =
    "Road lighting is evaluated on a straight road, not on a \"Cross Road\": evaluate each of "
    "its roads as a straight road of its own.";
inline constexpr std::string_view kNoFieldPair =
    "The road needs two consecutive luminaires along its lower kerb to make a field.";
inline constexpr double kMaxFieldLength = 3000.0;  // m: 1000 points along at most
inline constexpr std::string_view kFieldTooLong =
    "The field between two luminaires is too long to evaluate: at most 3000 m.";
inline constexpr std::string_view kNoLuminaireInReach =
    "No luminaire is within reach of the road's field.";

// The too-short warning: `what` ("it", "each arm") should be at least `metres` long.
std::string RoadTooShortMessage(std::string_view what, double metres);

// The number of points along a field of this length: 10 up to 30 m, else the fewest that are
// at most 3 m apart.
int PointsAlongField(double length);

// The field of the arrangement's placements on the road of `road`, split into `lanes`. Refused
// for "Cross Road", fewer than one lane, no two luminaires on the lower row, a field longer than
// kMaxFieldLength, and a field that no luminaire reaches.
Result<RoadField> MakeRoadField(const RoadwaySettings& road, const PlacementList& placements,
                                int lanes);

}  // namespace veltaro
