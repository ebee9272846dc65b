#include "engine/diagrams/LinearIntensityPlot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/DecimalText.h"
#include "engine/diagrams/LabelPlacement.h"

namespace veltaro {

namespace {

constexpr Rgb kGrid = Rgb::Grey(190);

int Round(double x) {
  return static_cast<int>(std::lround(x));
}

}  // namespace

Point LinearPoint(const LinearFrame& f, double angle, double value) {
  const double x = f.left + (angle - f.angleFrom) / (f.angleTo - f.angleFrom) * (f.right - f.left);
  const double y = f.bottom - (f.scaleMax > 0.0 ? value / f.scaleMax : 0.0) * (f.bottom - f.top);
  return {Round(x), Round(y)};
}

double LinearHalfRange(const std::vector<IntensityPlane>& planes) {
  double half = 0.0;
  for (const IntensityPlane& p : planes) half = std::max(half, 0.5 * SpreadAngle(p.curve, 0.1));
  const double range = std::ceil(1.5 * half / 5.0) * 5.0;
  return std::clamp(range, 10.0, 90.0);
}

LinearFrame DrawLinearIntensityPlot(Canvas& canvas, int left, int top, int right, int bottom,
                                    const std::vector<IntensityPlane>& planes, int labelFont) {
  canvas.SetFont(ArialFont(labelFont));
  canvas.SetTextBackground(TextBackground::Transparent);
  LinearFrame f;
  f.left = left + 5 * labelFont;
  f.top = top + labelFont;
  f.right = right - labelFont;
  f.bottom = bottom - 2 * labelFont;
  const double half = LinearHalfRange(planes);
  f.angleFrom = -half;
  f.angleTo = half;
  double peak = 0.0;
  for (const IntensityPlane& p : planes)
    for (size_t k = 0; k < p.curve.angle.size(); ++k)
      if (std::fabs(p.curve.angle[k]) <= half) peak = std::max(peak, p.curve.candela[k]);
  f.scaleMax = RoundScale(peak);

  canvas.SetPen({kGrid, 1});
  canvas.SetBrush({colours::kWhite, BrushStyle::Clear});
  canvas.Rectangle(f.left, f.top, f.right + 1, f.bottom + 1);
  LabelPlacement placement({0, 0, canvas.Width(), canvas.Height()});
  const double step = half <= 20.0 ? 5.0 : (half <= 45.0 ? 10.0 : 30.0);
  for (double a = -std::floor(half / step) * step; a <= half + 1e-9; a += step) {
    const Point p = LinearPoint(f, a, 0.0);
    canvas.MoveTo(p.x, f.top);
    canvas.LineTo(p.x, f.bottom);
    const std::string label = FormatPlainNumber(a, 1) + "\xC2\xB0";
    placement.Write(canvas, p.x - canvas.TextWidth(label) / 2, f.bottom + 3, label);
  }
  for (int k = 0; k <= 4; ++k) {
    const Point p = LinearPoint(f, f.angleFrom, f.scaleMax * k / 4.0);
    canvas.MoveTo(f.left, p.y);
    canvas.LineTo(f.right, p.y);
    const std::string label = FormatPlainNumber(f.scaleMax * k / 4.0, 1);
    // The zero stands above the axis, clear of the angle labels under it; a label that still
    // has no room moves up rather than cover another.
    placement.WriteMoving(canvas, f.left - 4 - canvas.TextWidth(label),
                          k == 0 ? p.y - labelFont : p.y - labelFont / 2, {0, -1}, labelFont / 2,
                          label);
  }
  placement.Write(canvas, left, top, "cd/klm");
  for (const IntensityPlane& p : planes) {
    std::vector<Point> points;
    for (size_t k = 0; k < p.curve.angle.size(); ++k)
      if (std::fabs(p.curve.angle[k]) <= half + 1e-9)
        points.push_back(LinearPoint(f, p.curve.angle[k], p.curve.candela[k]));
    canvas.SetPen({p.colour, 2});
    if (points.size() > 1) canvas.Polyline(points);
  }
  return f;
}

}  // namespace veltaro
