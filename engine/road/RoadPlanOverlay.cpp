#include "engine/road/RoadPlanOverlay.h"

#include <cmath>

#include "engine/diagrams/RoadwayPlan.h"
#include "engine/photometry/Conventions.h"

namespace veltaro {

namespace {
constexpr int kStrokePixels = 18;
constexpr int kDashPixels = 6;
constexpr Rgb kLaneLine = Rgb::Grey(128);
}  // namespace

double C0PlanDirection(float orientation, bool cieOrient, double c0RotationDeg) {
  // C = 0 where the road frame's (X, -Y) points at the convention's angle plus the rotation.
  const double phi = ((cieOrient ? 0.0 : 90.0) + c0RotationDeg) * units::kRadiansPerDegree;
  const double X = std::cos(phi);
  const double Y = -std::sin(phi);
  double dx = X, dy = Y;  // back from the road frame to the plan
  if (orientation == 90.0f) {
    dx = Y;
    dy = -X;
  } else if (orientation == 180.0f) {
    dx = -X;
    dy = -Y;
  } else if (orientation == -90.0f) {
    dx = -Y;
    dy = X;
  }
  double deg = std::atan2(dy, dx) * units::kDegreesPerRadian;
  if (deg < 0.0) deg += 360.0;
  return deg;
}

void DrawRoadLanesAndC0(Canvas& canvas, const RoadwaySettings& road, int lanes, bool cieOrient,
                        double c0RotationDeg) {
  const MetreFrame frame = FitRoadwayPlan(road, canvas.Width(), canvas.Height());
  if (!frame.valid) return;
  if (road.Arrangement != RoadwayArrangement::CrossRoad && lanes > 1) {
    canvas.SetPen({kLaneLine, 1, PenMode::Copy});
    for (int lane = 1; lane < lanes; ++lane) {
      const int y = frame.ToPixelY(road.LaneWidth * lane / lanes);
      for (int x = frame.left; x < frame.Right(); x += 2 * kDashPixels) {
        canvas.MoveTo(x, y);
        canvas.LineTo(std::min(x + kDashPixels, frame.Right()), y);
      }
    }
  }
  canvas.SetPen({colours::kRed, 2, PenMode::Copy});
  for (const LuminairePlacement& p : RoadwayPlanPlacements(road)) {
    const double a =
        C0PlanDirection(p.Orientation, cieOrient, c0RotationDeg) * units::kRadiansPerDegree;
    const int px = frame.ToPixelX(p.x), py = frame.ToPixelY(p.y);
    canvas.MoveTo(px, py);
    // Pixels have y downwards.
    canvas.LineTo(px + static_cast<int>(std::lround(kStrokePixels * std::cos(a))),
                  py - static_cast<int>(std::lround(kStrokePixels * std::sin(a))));
  }
}

}  // namespace veltaro
