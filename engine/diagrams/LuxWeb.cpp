#include "engine/diagrams/LuxWeb.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/TextRoutines.h"
#include "engine/diagrams/DiagramProgress.h"
#include "engine/diagrams/GridView.h"
#include "engine/diagrams/PixelRounding.h"

namespace veltaro {

int WebStep(int n) {
  if (n < 70) return 1;
  if (n < 140) return 2;
  if (n < 210) return 3;
  return 4;
}

LuxWebFrame LuxWebCorners(double x0, double y0, double ws, double hs, double lx, double ly) {
  const double s = lx + ly;
  LuxWebFrame f;
  f.hs = hs;
  f.ws = ws;
  f.L = {x0, y0 + 0.5 * hs * (1.0 + ly / s)};
  f.B = {x0 + ws * ly / s, y0 + 0.5 * hs};
  f.F = {x0 + ws * lx / s, y0 + hs};
  f.R = {x0 + ws, y0 + 0.5 * hs * (1.0 + lx / s)};
  return f;
}

LuxWebFrame ScreenLuxWebFrame(int wi, int hi, double lx, double ly) {
  return LuxWebCorners(RoundHalfEven(0.1 * wi), RoundHalfEven(0.1 * hi), RoundHalfEven(0.85 * wi),
                       RoundHalfEven(0.85 * hi), lx, ly);
}

void WriteDistanceTitle(Canvas& canvas, double x, int shift, int distanceTop, int metresTop,
                        LabelPlacement& placement) {
  const std::string distance = "Distance";
  const std::string metres = "(m)";
  const int x1 = RoundHalfEven(x - canvas.TextWidth(distance) / 2.0) + shift;
  const int x2 = RoundHalfEven(x - canvas.TextWidth(metres) / 2.0) + shift;
  const int limit = 3 * canvas.TextHeight(distance);
  // Down first; where the picture ends too soon below the corner, up, past the scale's first
  // label if need be.
  for (int n = 0; n < 3 * limit; ++n) {
    const int down = n < limit ? n : limit - 1 - n;
    const Point first{x1, distanceTop + down};
    const Point second{x2, metresTop + down};
    if (!placement.Find(canvas, distance, std::span<const Point>(&first, 1)) ||
        !placement.Find(canvas, metres, std::span<const Point>(&second, 1)))
      continue;
    placement.Take(canvas, first, distance);
    canvas.TextOut(first.x, first.y, distance);
    placement.Take(canvas, second, metres);
    canvas.TextOut(second.x, second.y, metres);
    return;
  }
}

void WriteWebLabel(Canvas& canvas, LabelPlacement& placement, Point at, int direction,
                   std::string_view text) {
  const int step = std::max(1, canvas.TextHeight(text) / 6);
  constexpr int kSteps = 10;
  placement.WriteMoving(canvas, at.x, at.y, {direction * step, 0}, kSteps, text);
}

namespace {

PointD Along(PointD a, PointD c, double u) {
  return {a.x + (c.x - a.x) * u, a.y + (c.y - a.y) * u};
}
PointD Raised(PointD p, double h) {
  return {p.x, p.y - h};
}
Point Pixel(PointD p) {
  return {RoundHalfEven(p.x), RoundHalfEven(p.y)};
}

void MoveTo(Canvas& canvas, PointD p) {
  const Point q = Pixel(p);
  canvas.MoveTo(q.x, q.y);
}
void LineTo(Canvas& canvas, PointD p) {
  const Point q = Pixel(p);
  canvas.LineTo(q.x, q.y);
}

void DrawFloorAndWalls(Canvas& canvas, const LuxWebFrame& f) {
  canvas.SetPen({colours::kBlack, 1, PenMode::Copy});
  const double wall = 0.5 * f.hs;
  for (int i = 0; i <= 5; ++i) {
    const double u = 0.2 * i;
    MoveTo(canvas, Along(f.L, f.F, u));
    const PointD back = Along(f.B, f.R, u);
    LineTo(canvas, back);
    LineTo(canvas, Raised(back, wall));
    const PointD side = Along(f.L, f.B, u);
    MoveTo(canvas, Raised(side, wall));
    LineTo(canvas, side);
    LineTo(canvas, Along(f.F, f.R, u));
  }
}

void DrawLevelLines(Canvas& canvas, const LuxWebFrame& f, double max, LabelPlacement& placement) {
  for (int i = 1; i <= 5; ++i) {
    const double h = 0.5 * f.hs * 0.2 * i;
    MoveTo(canvas, Raised(f.L, h));
    LineTo(canvas, Raised(f.B, h));
    LineTo(canvas, Raised(f.R, h));
    const std::string label = FormatThreeFigures(max * 0.2 * i);
    WriteWebLabel(canvas, placement,
                  {RoundHalfEven(f.L.x) - canvas.TextWidth(label) - 5,
                   RoundHalfEven(f.L.y - h - canvas.TextHeight(label) / 2.0)},
                  -1, label);
  }
}

void DrawDistanceScales(Canvas& canvas, const LuxWebFrame& f, double lx, double ly,
                        LabelPlacement& placement) {
  // The x scale's labels give way to the left, the y scale's to the right, away from each other.
  const auto xLabel = [&](Point at, const std::string& text) {
    WriteWebLabel(canvas, placement, at, -1, text);
  };
  const auto yLabel = [&](Point at, const std::string& text) {
    WriteWebLabel(canvas, placement, at, 1, text);
  };
  const auto scaleLabels = [&](int j) {
    const double u = 0.2 * j;
    const std::string xText = FormatThreeFigures(lx * 0.2 * j);
    const Point onX = Pixel(Along(f.L, f.F, u));
    xLabel({onX.x - canvas.TextWidth(xText) - 1, onX.y + 1}, xText);
    const Point onY = Pixel(Along(f.R, f.F, u));
    yLabel({onY.x + 1, onY.y + 1}, FormatThreeFigures(ly * 0.2 * j));
  };
  // The ends of the scales first: where a short edge has room for few labels, those stay.
  scaleLabels(0);
  const Point front = Pixel(f.F);
  const std::string lxText = FormatThreeFigures(lx);
  xLabel({front.x - canvas.TextWidth(lxText) - 5, front.y}, lxText);
  yLabel({front.x + 5, front.y}, FormatThreeFigures(ly));
  for (int j = 1; j <= 4; ++j) scaleLabels(j);
}

void DrawTitles(Canvas& canvas, const LuxWebFrame& f, double max, LabelPlacement& placement,
                const std::string& quantity) {
  canvas.SetFont(ArialFont(12, false, colours::kRed));
  const int wm = canvas.TextWidth(FormatThreeFigures(max)) / 2 + 5;
  const int yt = RoundHalfEven(f.L.y - 0.5 * f.hs);
  const auto centredX = [&canvas](double x, const std::string& text) {
    return RoundHalfEven(x - canvas.TextWidth(text) / 2.0);
  };
  const auto under = [&](PointD corner) {
    WriteDistanceTitle(canvas, corner.x, 0,
                       RoundHalfEven(corner.y + 1.5 * canvas.TextHeight("Distance")),
                       RoundHalfEven(corner.y + 2.5 * canvas.TextHeight("(m)")), placement);
  };
  const std::string unit = "(lx)";
  placement.Write(canvas, centredX(f.L.x, unit) - wm, yt - canvas.TextHeight(unit) - 10, unit);
  placement.Write(canvas, centredX(f.L.x, quantity) - wm, yt - 2 * canvas.TextHeight(quantity) - 10,
                  quantity);
  under(f.L);
  under(f.R);
}

void DrawMesh(Canvas& canvas, const GridView& grid, const LuxWebFrame& f, double max,
              ProgressSink* progress) {
  canvas.SetPen({colours::kBlue, 1, PenMode::Copy});
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  const auto screen = [&](int c, double d, double v) {
    return Pixel(LuxWebPoint(f, grid.nx, c, d, v, max));
  };
  std::array<Point, 4> face;
  ForEachLuxWebFace(
      grid.nx, grid.ny,
      [&](const LuxWebFace& q) {
        const double g01 = grid.At(q.r0, q.c1);
        const double g11 = grid.At(q.r1, q.c1);
        const double g10 = grid.At(q.r1, q.c0);
        const double g00 = grid.At(q.r0, q.c0);
        if (!(g01 > 0.0 && g11 > 0.0 && g10 > 0.0 && g00 > 0.0)) return;
        face[0] = screen(q.c1, q.d0, g01);
        face[1] = screen(q.c1, q.d1, g11);
        face[2] = screen(q.c0, q.d1, g10);
        face[3] = screen(q.c0, q.d0, g00);
        canvas.Polygon(face);
      },
      [&](int r, int rMax) { ReportDrawing(progress, 100 - RoundHalfEven(r * 100.0 / rMax)); });
}

}  // namespace

bool DrawLuxWeb(Canvas& canvas, const CalculationResult& result, ProgressSink* progress) {
  const auto grid = DrawableGrid(result);
  if (!grid || canvas.Width() <= 0 || canvas.Height() <= 0) return false;
  const double max = result.Statistics.Max;
  const LuxWebFrame frame = ScreenLuxWebFrame(canvas.Width(), canvas.Height(), grid->lx, grid->ly);

  DrawFloorAndWalls(canvas, frame);
  canvas.SetFont(ArialFont(10, false, colours::kBlue));
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  canvas.SetTextBackground(TextBackground::Opaque);
  LabelPlacement placement({0, 0, canvas.Width(), canvas.Height()});
  DrawLevelLines(canvas, frame, max, placement);
  DrawDistanceScales(canvas, frame, grid->lx, grid->ly, placement);
  DrawTitles(canvas, frame, max, placement, QuantityWord(result.Quantity));
  // With no light at all every face would be skipped; the scale is not even defined.
  if (max > 0.0) DrawMesh(canvas, *grid, frame, max, progress);
  return true;
}

}  // namespace veltaro
