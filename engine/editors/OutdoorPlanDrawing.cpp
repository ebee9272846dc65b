#include "engine/editors/OutdoorPlanDrawing.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/diagrams/BandColours.h"
#include "engine/diagrams/PixelRounding.h"
#include "engine/diagrams/SportsFieldDrawing.h"
#include "engine/editors/LuminaireSymbol.h"

namespace veltaro {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
// An arrow that reaches far beyond any window is shortened along its own direction, so that the
// pixels stay within what a painter can take.
constexpr double kFarthestPixel = 30000.0;

Point Reach(Point from, double dx, double dy) {
  const double longest = std::max(std::fabs(dx), std::fabs(dy));
  if (longest > kFarthestPixel) {
    dx *= kFarthestPixel / longest;
    dy *= kFarthestPixel / longest;
  }
  return {from.x + RoundHalfEven(dx), from.y + RoundHalfEven(dy)};
}

}  // namespace

AimMark OutdoorAimMark(const OutdoorAreaFrame& frame, const PlanLuminaire& l) {
  AimMark m;
  m.at = {frame.ToPixelX(l.x), frame.ToPixelY(l.y)};
  const double o = l.orientation * kRadians;
  if (l.tilt != 0.0f) {
    const double reach = l.tilt == 90.0f ? 9999.0 : std::tan(l.tilt * kRadians) * l.mountingHeight;
    const double dx = RoundHalfEven(std::sin(o) * reach / frame.scale);
    const double dy = -RoundHalfEven(std::cos(o) * reach / frame.scale);
    m.arrow = true;
    m.end = Reach(m.at, dx, dy);
    const double sides[2] = {o + 20.0 * kRadians, o - 20.0 * kRadians};
    for (int k = 0; k < 2; ++k)
      m.barbs[static_cast<size_t>(k)] = {m.end.x - RoundHalfEven(8.0 * std::sin(sides[k])),
                                         m.end.y + RoundHalfEven(8.0 * std::cos(sides[k]))};
    m.labelLeft = l.orientation < 0.0f;
    m.labelX = m.labelLeft ? m.end.x - 3 : m.end.x + 3;
    m.labelY = m.end.y;
  } else {
    const LuminaireSymbol tick =
        MakeLuminaireSymbol(0.0, 0.0, frame.scale, m.at.x, m.at.y, l.orientation);
    m.end = {tick.tickEnd.x, tick.tickEnd.y};
    m.labelLeft = tick.labelLeft;
    m.labelX = tick.labelX;
    m.labelY = m.at.y;
  }
  return m;
}

void DrawLuminaireDot(Canvas& canvas, Point at, Rgb colour) {
  canvas.SetPen({colour, 1, PenMode::Copy});
  canvas.SetBrush({colour, BrushStyle::Solid});
  canvas.Ellipse(at.x - 3, at.y - 3, at.x + 4, at.y + 4);
}

void DrawLuminaireNumber(Canvas& canvas, int number, int x, bool endsAtX, int centreY, Rgb colour) {
  canvas.SetFont(ArialFont(12, false, colour));
  canvas.SetTextBackground(TextBackground::Transparent);
  const std::string text = std::to_string(number);
  const int left = endsAtX ? x - canvas.TextWidth(text) : x;
  canvas.TextOut(left, centreY - canvas.TextHeight(text) / 2, text);
}

void DrawAimingLine(Canvas& canvas, Point origin, Point pointer) {
  canvas.SetPen({colours::kBlack, 1, PenMode::Invert});
  canvas.MoveTo(origin.x, origin.y);
  canvas.LineTo(pointer.x, pointer.y);
  DrawLuminaireDot(canvas, origin, colours::kBlack);
}

void DrawOutdoorPlan(Canvas& canvas, const OutdoorPlanScene& scene) {
  canvas.SetBrush({scene.background, BrushStyle::Solid});
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  const OutdoorAreaFrame& f = scene.frame;
  if (!f.valid) return;
  // The edges lie on the pixels left..right and top..bottom, where the area's metres end.
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  canvas.SetPen({colours::kBlue, 1, PenMode::Copy});
  canvas.Rectangle(f.left, f.top, f.right + 1, f.bottom + 1);

  if (scene.sportsField) {
    SportsFieldStyle style;
    style.labels = scene.dimensions;
    style.labelFontHeight = RoundHalfEven(15.0 * scene.zoomFactor);
    DrawSportsField(canvas, scene.sport, scene.courts, f.Metres(), style);
  }

  for (const ContourSegment& s : scene.contours) {
    canvas.SetPen({kBandColours[static_cast<std::size_t>(s.level)], 1, PenMode::Copy});
    canvas.MoveTo(f.ToPixelX(s.x0), f.ToPixelY(s.y0));
    canvas.LineTo(f.ToPixelX(s.x1), f.ToPixelY(s.y1));
  }

  for (size_t i = 0; i < scene.luminaires.size(); ++i) {
    const PlanLuminaire& l = scene.luminaires[i];
    const AimMark m = OutdoorAimMark(f, l);
    DrawLuminaireDot(canvas, m.at, l.colour);
    DrawLuminaireNumber(canvas, static_cast<int>(i) + 1, m.labelX, m.labelLeft, m.labelY, l.colour);
    canvas.SetPen({l.colour, 1, PenMode::Copy});
    canvas.MoveTo(m.at.x, m.at.y);
    canvas.LineTo(m.end.x, m.end.y);
    if (m.arrow) {
      for (const Point& barb : m.barbs) {
        canvas.MoveTo(barb.x, barb.y);
        canvas.LineTo(m.end.x, m.end.y);
      }
    }
  }
}

}  // namespace veltaro
