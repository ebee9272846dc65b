#include "engine/diagrams/RoadwayPlan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/diagrams/PixelRounding.h"
#include "engine/outdoor/RoadwayLayout.h"

namespace veltaro {

namespace {

constexpr int kMargin = 10;
constexpr int kDiscDiameter = 6;

bool IsCrossRoad(const RoadwaySettings& road) {
  return road.Arrangement == RoadwayArrangement::CrossRoad;
}

// The road in plan metres as pixel boxes, the kerb lines on its edge pixels.
class PlanPainter {
 public:
  PlanPainter(Canvas& canvas, const MetreFrame& frame) : canvas_(canvas), frame_(frame) {}

  // The box from (x0, y0) to (x1, y1) in metres, edges included.
  void Area(double x0, double y0, double x1, double y1, Rgb colour) {
    Fill(frame_.ToPixelX(x0), frame_.ToPixelY(y1), frame_.ToPixelX(x1) + 1, frame_.ToPixelY(y0) + 1,
         colour);
  }
  // A kerb along x at height y, from x0 to x1.
  void KerbAlongX(double y, double x0, double x1) {
    const int py = frame_.ToPixelY(y);
    Fill(frame_.ToPixelX(x0), py, frame_.ToPixelX(x1) + 1, py + 1, colours::kBlue);
  }
  // A kerb along y at x, from y0 to y1.
  void KerbAlongY(double x, double y0, double y1) {
    const int px = frame_.ToPixelX(x);
    Fill(px, frame_.ToPixelY(y1), px + 1, frame_.ToPixelY(y0) + 1, colours::kBlue);
  }

 private:
  void Fill(int left, int top, int right, int bottom, Rgb colour) {
    canvas_.SetBrush({colour, BrushStyle::Solid});
    canvas_.FillRect(left, top, right, bottom);
  }

  Canvas& canvas_;
  const MetreFrame& frame_;
};

// Where a pole's arm starts: ArmLength back from the luminaire, against the way it faces.
void ArmBase(const LuminairePlacement& p, double arm, double& x, double& y) {
  x = p.x;
  y = p.y;
  if (p.Orientation == 180.0f)
    y -= arm;  // faces +y from the lower kerb
  else if (p.Orientation == 90.0f)
    x += arm;  // faces -x from the right kerb
  else if (p.Orientation == -90.0f)
    x -= arm;  // faces +x from the left kerb
  else
    y += arm;  // faces -y from the upper kerb
}

}  // namespace

MetreFrame FitRoadwayPlan(const RoadwaySettings& road, int width, int height) {
  MetreFrame f;
  double planWidth = road.RoadLength, planHeight = road.LaneWidth;
  if (IsCrossRoad(road)) planWidth = planHeight = 2.0 * road.RoadLength + road.LaneWidth;
  const int aw = width - kMargin, ah = height - kMargin;
  if (aw < 1 || ah < 1 || !(road.RoadLength > 0.0f) || !(road.LaneWidth > 0.0f) ||
      !std::isfinite(planWidth) || !std::isfinite(planHeight))
    return f;
  const double aspect = planWidth / planHeight;
  if (static_cast<double>(aw) / ah > aspect) {
    f.height = ah;
    f.width = RoundHalfEven(ah * aspect);
  } else {
    f.width = aw;
    f.height = RoundHalfEven(aw / aspect);
  }
  // A very long, narrow road still gets a pixel across.
  f.width = std::clamp(f.width, 1, aw);
  f.height = std::clamp(f.height, 1, ah);
  f.left = (width - f.width) / 2;
  f.top = (height - f.height) / 2;
  f.scaleX = planWidth / f.width;
  f.scaleY = planHeight / f.height;
  f.valid = true;
  return f;
}

std::vector<LuminairePlacement> RoadwayPlanPlacements(const RoadwaySettings& road) {
  return RoadwayPlacementsWithinRoad(road, kPlanPoleLimit);
}

void DrawRoadwayPlan(Canvas& canvas, const RoadwaySettings& road, Rgb background) {
  canvas.SetBrush({background, BrushStyle::Solid});
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  const MetreFrame frame = FitRoadwayPlan(road, canvas.Width(), canvas.Height());
  if (!frame.valid) return;
  PlanPainter paint(canvas, frame);
  const double L = road.RoadLength, W = road.LaneWidth;
  if (IsCrossRoad(road)) {
    const double S = 2.0 * L + W;
    paint.Area(0.0, L, S, L + W, colours::kWhite);
    paint.Area(L, 0.0, L + W, S, colours::kWhite);
    for (const auto& [from, to] : {std::pair{0.0, L}, std::pair{L + W, S}}) {
      paint.KerbAlongX(L, from, to);
      paint.KerbAlongX(L + W, from, to);
      paint.KerbAlongY(L, from, to);
      paint.KerbAlongY(L + W, from, to);
    }
  } else {
    paint.Area(0.0, 0.0, L, W, colours::kWhite);
    paint.KerbAlongX(0.0, 0.0, L);
    paint.KerbAlongX(W, 0.0, L);
  }

  canvas.SetPen({colours::kBlack, 1, PenMode::Copy});
  canvas.SetBrush({colours::kBlack, BrushStyle::Solid});
  for (const LuminairePlacement& p : RoadwayPlanPlacements(road)) {
    double baseX = 0.0, baseY = 0.0;
    ArmBase(p, road.ArmLength, baseX, baseY);
    const int px = frame.ToPixelX(p.x), py = frame.ToPixelY(p.y);
    canvas.MoveTo(frame.ToPixelX(baseX), frame.ToPixelY(baseY));
    canvas.LineTo(px, py);
    const int left = px - kDiscDiameter / 2, top = py - kDiscDiameter / 2;
    canvas.Ellipse(left, top, left + kDiscDiameter, top + kDiscDiameter);
  }
}

}  // namespace veltaro
