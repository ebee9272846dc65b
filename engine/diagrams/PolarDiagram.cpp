#include "engine/diagrams/PolarDiagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/DecimalText.h"
#include "engine/diagrams/LabelPlacement.h"
#include "engine/photometry/Conventions.h"

namespace veltaro {

namespace {

constexpr Rgb kGrid = Rgb::Grey(190);
// Between two tabulated angles further apart than this the curve gets points of its own, so that
// a straight segment in the table stays a curve on the polar grid.
constexpr double kCurveStep = 2.0;  // degrees

int Round(double x) {
  return static_cast<int>(std::lround(x));
}

}  // namespace

Point PolarPoint(const PolarFrame& frame, double angle, double value) {
  const double r = frame.scaleMax > 0.0 ? frame.radius * value / frame.scaleMax : 0.0;
  const double a = angle * units::kRadiansPerDegree;
  return {Round(frame.centre.x + r * std::sin(a)), Round(frame.centre.y + r * std::cos(a))};
}

PolarFrame DrawPolarDiagram(Canvas& canvas, int left, int top, int right, int bottom,
                            const std::vector<IntensityPlane>& planes, int labelFont) {
  double peak = 0.0;
  for (const IntensityPlane& p : planes)
    for (double v : p.curve.candela) peak = std::max(peak, v);
  canvas.SetFont(ArialFont(labelFont));
  const int keyHeight = static_cast<int>(planes.size()) * (labelFont + 2) + 4;
  const int margin = 2 * labelFont + 6;
  PolarFrame frame;
  frame.radius = std::max(10, std::min(right - left, bottom - top - keyHeight) / 2 - margin);
  frame.centre = {(left + right) / 2, top + margin + frame.radius};
  frame.scaleMax = RoundScale(peak);

  canvas.SetBrush({colours::kWhite, BrushStyle::Clear});
  canvas.SetTextBackground(TextBackground::Transparent);
  canvas.SetPen({kGrid, 1});
  const Point c = frame.centre;
  for (int ring = 1; ring <= 4; ++ring) {
    const int r = frame.radius * ring / 4;
    canvas.Ellipse(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
  }
  LabelPlacement placement({0, 0, canvas.Width(), canvas.Height()});
  for (int a = -150; a <= 180; a += 30) {
    const Point end = PolarPoint(frame, a, frame.scaleMax);
    canvas.MoveTo(c.x, c.y);
    canvas.LineTo(end.x, end.y);
    const Point at = PolarPoint(frame, a, frame.scaleMax * 1.08);
    const std::string label = std::to_string(std::abs(a)) + "\xC2\xB0";
    // Where the picture ends too close to the outer ring, the label moves in towards the centre.
    const auto towards = [](int from, int to, int reach) {
      return std::abs(to - from) * 4 < reach ? 0 : (to > from ? 1 : -1);
    };
    placement.WriteMoving(canvas, at.x - canvas.TextWidth(label) / 2, at.y - labelFont / 2,
                          {towards(at.x, c.x, frame.radius), towards(at.y, c.y, frame.radius)},
                          2 * labelFont, label);
  }
  // Just inside each ring, so that the outermost one keeps clear of the 180 degree label; one
  // that still meets another text gives way to the right along its ring's top.
  for (int ring = 1; ring <= 4; ++ring) {
    const int r = frame.radius * ring / 4;
    placement.WriteMoving(canvas, c.x + 3, c.y - r + 2, {2, 0}, 2 * labelFont,
                          FormatPlainNumber(frame.scaleMax * ring / 4.0, 1));
  }
  placement.Write(canvas, c.x - frame.radius, c.y - frame.radius - 2 * labelFont, "cd/klm");

  int keyTop = c.y + frame.radius + margin;
  for (const IntensityPlane& p : planes) {
    std::vector<Point> points;
    const std::vector<double>& a = p.curve.angle;
    for (size_t k = 0; k < a.size(); ++k) {
      if (k > 0) {
        const int pieces = static_cast<int>(std::ceil((a[k] - a[k - 1]) / kCurveStep));
        for (int s = 1; s < pieces; ++s) {
          const double angle = a[k - 1] + (a[k] - a[k - 1]) * s / pieces;
          points.push_back(PolarPoint(frame, angle, CurveAt(p.curve, angle)));
        }
      }
      points.push_back(PolarPoint(frame, a[k], p.curve.candela[k]));
    }
    canvas.SetPen({p.colour, 2});
    if (!points.empty()) canvas.Polyline(points);
    const int keyLine = 20 * labelFont / kSheetLabelFont;
    canvas.MoveTo(left + 4, keyTop + labelFont / 2);
    canvas.LineTo(left + 4 + keyLine, keyTop + labelFont / 2);
    canvas.SetFont(ArialFont(labelFont, false, p.colour));
    canvas.TextOut(left + 8 + keyLine, keyTop, p.name);
    canvas.SetFont(ArialFont(labelFont));
    keyTop += labelFont + 2;
  }
  return frame;
}

}  // namespace veltaro
