#include "engine/editors/CameraFacing.h"

#include <cmath>
#include <numbers>

#include "engine/editors/PlacementDrag.h"

namespace veltaro {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
// Apart from the types' colours, the live light's bands and the observers' green.
constexpr Rgb kFacingColour{204, 102, 0};

// The direction in pixels of a plan direction (dx, dy) in metres.
std::array<double, 2> PixelDirection(const MetreFrame& f, double dx, double dy) {
  return {dx / f.scaleX, (f.yUp ? -dy : dy) / f.scaleY};
}

Point Offset(Point from, double dx, double dy) {
  return {from.x + static_cast<int>(std::lround(dx)), from.y + static_cast<int>(std::lround(dy))};
}

}  // namespace

FacingTool FacingToolOf(CalculatedQuantity kind) {
  switch (kind) {
    case CalculatedQuantity::CameraIlluminance:
      return FacingTool::Camera;
    case CalculatedQuantity::VerticalIlluminance:
    case CalculatedQuantity::FourWayCylindricalIlluminance:
    case CalculatedQuantity::SemiCylindricalIlluminance:
      return FacingTool::Azimuth;
    case CalculatedQuantity::HorizontalIlluminance:
    case CalculatedQuantity::CylindricalIlluminance:
    case CalculatedQuantity::HemisphericalIlluminance:
      return FacingTool::None;
  }
  return FacingTool::None;
}

std::string_view FacingPrompt(FacingTool tool) {
  switch (tool) {
    case FacingTool::None:
      return {};
    case FacingTool::Camera:
      return kClickToPlaceCamera;
    case FacingTool::Azimuth:
      return kDragToSetFacing;
  }
  return {};
}

PlanPoint PlanPointAt(const MetreFrame& frame, int px, int py) {
  const double rows = frame.yUp ? frame.Bottom() - py : py - frame.top;
  return {(px - frame.left) * frame.scaleX, rows * frame.scaleY};
}

std::optional<double> AzimuthOfDrag(PlanPoint from, PlanPoint to, bool coarse) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  if (dx == 0.0 && dy == 0.0) return std::nullopt;
  const double step = coarse ? 15.0 : 1.0;
  const double az = std::round(std::atan2(dy, dx) / kRadians / step) * step;
  // atan2 gives -180 to 180; adding 0 makes the -0 of a drag just below +x a plain 0.
  return az < 0.0 ? az + 360.0 : az + 0.0;
}

CalculationQuantity CameraPlacedAt(const CalculationQuantity& q, PlanPoint at, float snapStep,
                                   double defaultHeight) {
  CalculationQuantity out = q;
  out.CameraX = Snapped(static_cast<float>(at.x), snapStep);
  out.CameraY = Snapped(static_cast<float>(at.y), snapStep);
  if (out.CameraZ == 0.0) out.CameraZ = defaultHeight;
  return out;
}

CalculationQuantity FacingSetTo(const CalculationQuantity& q, double azimuthDeg) {
  CalculationQuantity out = q;
  out.AzimuthDeg = azimuthDeg;
  return out;
}

CalculationQuantity FacingDraggedTo(const CalculationQuantity& start, PlanPoint from, PlanPoint to,
                                    const FacingRules& rules) {
  switch (FacingToolOf(start.Kind)) {
    case FacingTool::None:
      return start;
    case FacingTool::Camera: {
      PlanPoint at = to;
      if (rules.shift) {
        if (std::fabs(to.x - from.x) >= std::fabs(to.y - from.y))
          at.y = from.y;
        else
          at.x = from.x;
      }
      return CameraPlacedAt(start, at, rules.snapStep, rules.defaultHeight);
    }
    case FacingTool::Azimuth: {
      const std::optional<double> az = AzimuthOfDrag(from, to, rules.shift);
      return az ? FacingSetTo(start, *az) : start;
    }
  }
  return start;
}

FacingArrow FacingArrowOf(const MetreFrame& frame, Point tail, double azimuthDeg, int length) {
  const double a = azimuthDeg * kRadians;
  const auto [ux, uy] = PixelDirection(frame, std::cos(a), std::sin(a));
  const double norm = std::hypot(ux, uy);
  const double dx = ux / norm;
  const double dy = uy / norm;
  FacingArrow arrow;
  arrow.tail = tail;
  arrow.head = Offset(tail, dx * length, dy * length);
  // Barbs a third of the shaft long, 30 degrees either side of it.
  const double barb = length / 3.0;
  const double c = std::cos(30.0 * kRadians);
  const double s = std::sin(30.0 * kRadians);
  arrow.barbs = {Offset(arrow.head, -barb * (dx * c - dy * s), -barb * (dy * c + dx * s)),
                 Offset(arrow.head, -barb * (dx * c + dy * s), -barb * (dy * c - dx * s))};
  return arrow;
}

void DrawFacing(Canvas& canvas, const MetreFrame& frame, const CalculationQuantity& q,
                PlanPoint centre) {
  if (!frame.valid) return;
  canvas.SetPen({kFacingColour, 2});
  switch (FacingToolOf(q.Kind)) {
    case FacingTool::None:
      return;
    case FacingTool::Camera: {
      const int x = frame.ToPixelX(q.CameraX);
      const int y = frame.ToPixelY(q.CameraY);
      canvas.SetBrush({kFacingColour, BrushStyle::Solid});
      canvas.Rectangle(x - 6, y - 4, x + 5, y + 5);
      const Point lens[] = {{x + 5, y}, {x + 10, y - 4}, {x + 10, y + 5}};
      canvas.Polygon(lens);
      return;
    }
    case FacingTool::Azimuth: {
      const FacingArrow a = FacingArrowOf(
          frame, {frame.ToPixelX(centre.x), frame.ToPixelY(centre.y)}, q.AzimuthDeg, 40);
      canvas.MoveTo(a.tail.x, a.tail.y);
      canvas.LineTo(a.head.x, a.head.y);
      for (const Point b : a.barbs) {
        canvas.MoveTo(b.x, b.y);
        canvas.LineTo(a.head.x, a.head.y);
      }
      return;
    }
  }
}

}  // namespace veltaro
