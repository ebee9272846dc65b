#include "engine/outdoor/RoadwayPlan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/diagrams/PixelRounding.h"
#include "engine/outdoor/RoadwayLayout.h"

namespace veltaro {

namespace {

constexpr int kMargin = 10;
constexpr int kDiscDiameter = 6;

int Scaled(int pixels, double pixelRatio) {
  return std::max(1, RoundHalfEven(pixels * pixelRatio));
}

bool IsCrossRoad(const RoadwaySettings& road) {
  return road.Arrangement == RoadwayArrangement::CrossRoad;
}

// The road in plan metres as pixel boxes; kerb lines lie inside the white, `line` pixels thick.
class PlanPainter {
 public:
  PlanPainter(Canvas& canvas, const RoadwayPlanFrame& frame, int line)
      : canvas_(canvas), frame_(frame), line_(line) {}

  // The box from (x0, y0) to (x1, y1) in metres, edges included.
  void Area(double x0, double y0, double x1, double y1, Rgb colour) {
    Fill(frame_.ToPixelX(x0), frame_.ToPixelY(y1), frame_.ToPixelX(x1) + 1, frame_.ToPixelY(y0) + 1,
         colour);
  }
  // A kerb along x at height y, from x0 to x1; `above` when the road lies above it.
  void KerbAlongX(double y, double x0, double x1, bool above) {
    const int py = frame_.ToPixelY(y);
    const int top = above ? py - line_ + 1 : py;
    Fill(frame_.ToPixelX(x0), top, frame_.ToPixelX(x1) + 1, top + line_, colours::kBlue);
  }
  // A kerb along y at x, from y0 to y1; `right` when the road lies to its right.
  void KerbAlongY(double x, double y0, double y1, bool right) {
    const int px = frame_.ToPixelX(x);
    const int left = right ? px : px - line_ + 1;
    Fill(left, frame_.ToPixelY(y1), left + line_, frame_.ToPixelY(y0) + 1, colours::kBlue);
  }

 private:
  void Fill(int left, int top, int right, int bottom, Rgb colour) {
    canvas_.SetBrush({colour, BrushStyle::Solid});
    canvas_.FillRect(left, top, right, bottom);
  }

  Canvas& canvas_;
  const RoadwayPlanFrame& frame_;
  int line_;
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

int RoadwayPlanFrame::ToPixelX(double x) const {
  return left + RoundHalfEven(x / scaleX);
}

int RoadwayPlanFrame::ToPixelY(double y) const {
  return Bottom() - RoundHalfEven(y / scaleY);
}

RoadwayPlanFrame FitRoadwayPlan(const RoadwaySettings& road, int width, int height,
                                double pixelRatio) {
  RoadwayPlanFrame f;
  double planWidth = road.RoadLength, planHeight = road.LaneWidth;
  if (IsCrossRoad(road)) planWidth = planHeight = 2.0 * road.RoadLength + road.LaneWidth;
  const int margin = Scaled(kMargin, pixelRatio);
  const int aw = width - margin, ah = height - margin;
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

void DrawRoadwayPlan(Canvas& canvas, const RoadwaySettings& road, Rgb background,
                     double pixelRatio) {
  canvas.SetBrush({background, BrushStyle::Solid});
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  const RoadwayPlanFrame frame = FitRoadwayPlan(road, canvas.Width(), canvas.Height(), pixelRatio);
  if (!frame.valid) return;
  const int line = Scaled(1, pixelRatio);
  PlanPainter paint(canvas, frame, line);
  const double L = road.RoadLength, W = road.LaneWidth;
  if (IsCrossRoad(road)) {
    const double S = 2.0 * L + W;
    paint.Area(0.0, L, S, L + W, colours::kWhite);
    paint.Area(L, 0.0, L + W, S, colours::kWhite);
    for (const auto& [from, to] : {std::pair{0.0, L}, std::pair{L + W, S}}) {
      paint.KerbAlongX(L, from, to, true);
      paint.KerbAlongX(L + W, from, to, false);
      paint.KerbAlongY(L, from, to, true);
      paint.KerbAlongY(L + W, from, to, false);
    }
  } else {
    paint.Area(0.0, 0.0, L, W, colours::kWhite);
    paint.KerbAlongX(0.0, 0.0, L, true);
    paint.KerbAlongX(W, 0.0, L, false);
  }

  const int disc = Scaled(kDiscDiameter, pixelRatio);
  canvas.SetPen({colours::kBlack, line, PenMode::Copy});
  canvas.SetBrush({colours::kBlack, BrushStyle::Solid});
  for (const LuminairePlacement& p : RoadwayPlanPlacements(road)) {
    double baseX = 0.0, baseY = 0.0;
    ArmBase(p, road.ArmLength, baseX, baseY);
    const int px = frame.ToPixelX(p.x), py = frame.ToPixelY(p.y);
    canvas.MoveTo(frame.ToPixelX(baseX), frame.ToPixelY(baseY));
    canvas.LineTo(px, py);
    const int left = px - disc / 2, top = py - disc / 2;
    canvas.Ellipse(left, top, left + disc, top + disc);
  }
}

}  // namespace veltaro
