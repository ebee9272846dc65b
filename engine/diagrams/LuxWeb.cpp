#include "engine/diagrams/LuxWeb.h"

#include <array>
#include <string>

#include "engine/core/TextRoutines.h"
#include "engine/diagrams/DiagramProgress.h"
#include "engine/diagrams/GridView.h"
#include "engine/diagrams/PixelRounding.h"
#include "engine/diagrams/TextBoxes.h"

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
                        const TextBoxes& scales) {
  const std::string distance = "Distance";
  const std::string metres = "(m)";
  const int x1 = RoundHalfEven(x - canvas.TextWidth(distance) / 2.0) + shift;
  const int x2 = RoundHalfEven(x - canvas.TextWidth(metres) / 2.0) + shift;
  const int limit = 3 * canvas.TextHeight(distance);
  for (int shift = 0;
       shift < limit && (scales.Collides(BoxOfText(canvas, x1, distanceTop, distance)) ||
                         scales.Collides(BoxOfText(canvas, x2, metresTop, metres)));
       ++shift) {
    ++distanceTop;
    ++metresTop;
  }
  canvas.TextOut(x1, distanceTop, distance);
  canvas.TextOut(x2, metresTop, metres);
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

void DrawLevelLines(Canvas& canvas, const LuxWebFrame& f, double max) {
  for (int i = 1; i <= 5; ++i) {
    const double h = 0.5 * f.hs * 0.2 * i;
    MoveTo(canvas, Raised(f.L, h));
    LineTo(canvas, Raised(f.B, h));
    LineTo(canvas, Raised(f.R, h));
    const std::string label = FormatThreeFigures(max * 0.2 * i);
    canvas.TextOut(RoundHalfEven(f.L.x) - canvas.TextWidth(label) - 5,
                   RoundHalfEven(f.L.y - h - canvas.TextHeight(label) / 2.0), label);
  }
}

void WriteText(Canvas& canvas, int x, int y, const std::string& text, TextBoxes& written) {
  written.Add(BoxOfText(canvas, x, y, text));
  canvas.TextOut(x, y, text);
}

void DrawDistanceScales(Canvas& canvas, const LuxWebFrame& f, double lx, double ly,
                        TextBoxes& written) {
  for (int j = 0; j <= 4; ++j) {
    const double u = 0.2 * j;
    const std::string xText = FormatThreeFigures(lx * 0.2 * j);
    const Point onX = Pixel(Along(f.L, f.F, u));
    WriteText(canvas, onX.x - canvas.TextWidth(xText) - 1, onX.y + 1, xText, written);
    const Point onY = Pixel(Along(f.R, f.F, u));
    WriteText(canvas, onY.x + 1, onY.y + 1, FormatThreeFigures(ly * 0.2 * j), written);
  }
  const Point front = Pixel(f.F);
  const std::string lxText = FormatThreeFigures(lx);
  WriteText(canvas, front.x - canvas.TextWidth(lxText) - 5, front.y, lxText, written);
  WriteText(canvas, front.x + 5, front.y, FormatThreeFigures(ly), written);
}

void DrawTitles(Canvas& canvas, const LuxWebFrame& f, double max, const TextBoxes& scales,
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
                       RoundHalfEven(corner.y + 2.5 * canvas.TextHeight("(m)")), scales);
  };
  const std::string unit = "(lx)";
  canvas.TextOut(centredX(f.L.x, unit) - wm, yt - canvas.TextHeight(unit) - 10, unit);
  canvas.TextOut(centredX(f.L.x, quantity) - wm, yt - 2 * canvas.TextHeight(quantity) - 10,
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
  DrawLevelLines(canvas, frame, max);
  TextBoxes scales;
  DrawDistanceScales(canvas, frame, grid->lx, grid->ly, scales);
  DrawTitles(canvas, frame, max, scales, QuantityWord(result.Quantity));
  // With no light at all every face would be skipped; the scale is not even defined.
  if (max > 0.0) DrawMesh(canvas, *grid, frame, max, progress);
  return true;
}

}  // namespace veltaro
