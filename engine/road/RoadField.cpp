#include "engine/road/RoadField.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/RoadDescription.h"

namespace veltaro {

namespace {

// A length rounded up to whole metres. Printed rather than cast: a mounting height typed out of
// all proportion asks for a road longer than any integer holds.
std::string WholeMetres(double metres) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", std::ceil(metres));
  return text;
}

constexpr double kLongFieldLength = 30.0;  // m: up to it, ten points along
constexpr double kLongFieldStep = 3.0;     // m: the largest step along a longer field
constexpr int kShortFieldPoints = 10;

std::vector<double> ThreeAcross(double from, double width) {
  return {from + width / 6.0, from + width / 2.0, from + width * 5.0 / 6.0};
}

// The length the road needs so that the arrangement reaches `need` metres from its middle on one
// side: the arrangement continues half a road beyond an end where it goes on, else stops there.
double LengthFor(double need, bool beyond) {
  return beyond ? need : 2.0 * need;
}

}  // namespace

std::string RoadTooShortMessage(std::string_view what, double metres) {
  return "The road is too short to hold every luminaire within 12 x H of the field and " +
         std::to_string(static_cast<long long>(kGlareReach)) +
         " m ahead of the observers: " + std::string(what) + " should be at least " +
         WholeMetres(metres) + " m long.";
}

int PointsAlongField(double length) {
  if (length <= kLongFieldLength) return kShortFieldPoints;
  // A tolerance keeps 30.000001 from asking for an eleventh point through rounding.
  return static_cast<int>(std::ceil(length / kLongFieldStep - 1e-9));
}

Result<RoadField> MakeRoadField(const RoadwaySettings& road, const PlacementList& placements,
                                int lanes) {
  if (road.Arrangement == RoadwayArrangement::CrossRoad)
    return Message::Error(std::string(kRoadNotStraight));
  if (lanes < 1) return Message::Error(std::string(kTooFewLanes));
  const int count = placements.Count;
  if (count == 0) return Message::Error(std::string(kNoFieldPair));
  float lowest = placements[0].y;
  for (int i = 1; i < count; ++i) lowest = std::min(lowest, placements[i].y);
  std::vector<double> row;
  for (int i = 0; i < count; ++i)
    if (placements[i].y == lowest) row.push_back(placements[i].x);
  std::sort(row.begin(), row.end());
  row.erase(std::unique(row.begin(), row.end()), row.end());
  if (row.size() < 2) return Message::Error(std::string(kNoFieldPair));
  const double middle = road.RoadLength / 2.0;
  size_t best = 0;
  for (size_t i = 1; i + 1 < row.size(); ++i)
    if (std::fabs((row[i] + row[i + 1]) / 2.0 - middle) <
        std::fabs((row[best] + row[best + 1]) / 2.0 - middle))
      best = i;

  if (!(row[best + 1] - row[best] <= kMaxFieldLength))
    return Message::Error(std::string(kFieldTooLong));
  RoadField f;
  f.start = row[best];
  f.length = row[best + 1] - row[best];
  f.along = PointsAlongField(f.length);
  f.step = f.length / f.along;
  f.lanes = lanes;
  f.width = road.LaneWidth;
  f.laneWidth = road.LaneWidth / lanes;
  f.height = road.MountingHeight;
  for (int k = 0; k < f.along; ++k) f.xs.push_back(f.start + f.step / 2.0 + k * f.step);
  for (int lane = 0; lane < lanes; ++lane) {
    for (double y : ThreeAcross(lane * f.laneWidth, f.laneWidth)) f.ys.push_back(y);
    f.observerYs.push_back(lane * f.laneWidth + f.laneWidth / 2.0);
  }
  f.observerX = f.start - kObserverDistance;
  const double glareStart = f.start - 2.75 * (f.height - kEyeHeight);
  for (int k = 0; k < f.along; ++k) f.glareXs.push_back(glareStart + k * f.step);
  const double strip = f.laneWidth;
  f.stripYs[0] = ThreeAcross(-strip, strip);
  f.stripYs[1] = ThreeAcross(0.0, strip);
  f.stripYs[2] = ThreeAcross(f.width - strip, strip);
  f.stripYs[3] = ThreeAcross(f.width, strip);

  // Some luminaire must light some point of the field.
  const double reach = kLuminanceReach * f.height;
  bool reached = false;
  for (int i = 0; i < count && !reached; ++i) {
    const double px = placements[i].x;
    const double py = placements[i].y;
    const double dx = std::max({0.0, f.xs.front() - px, px - f.xs.back()});
    const double dy = std::max({0.0, f.ys.front() - py, py - f.ys.back()});
    reached = std::hypot(dx, dy) <= reach;
  }
  if (!reached) return Message::Error(std::string(kNoLuminaireInReach));

  // On a long road the row goes on past every luminaire that can count; here it stops where the
  // arrangement does.
  double first = placements[0].x, last = placements[0].x;
  for (int i = 1; i < count; ++i) {
    first = std::min(first, static_cast<double>(placements[i].x));
    last = std::max(last, static_cast<double>(placements[i].x));
  }
  const double lowNeed = f.xs.front() - reach;
  const double highNeed = std::max(f.xs.back() + reach, f.glareXs.back() + kGlareReach);
  const double spacing = road.Spacing;
  if (first - spacing >= lowNeed || last + spacing <= highNeed) {
    const double fieldMiddle = f.start + f.length / 2.0;
    const double needed = std::max(LengthFor(fieldMiddle - lowNeed, road.BeyondLeft),
                                   LengthFor(highNeed - fieldMiddle, road.BeyondRight));
    f.lengthNeeded = needed;
    f.tooShort = RoadTooShortMessage("it", needed);
  }
  return f;
}

}  // namespace veltaro
