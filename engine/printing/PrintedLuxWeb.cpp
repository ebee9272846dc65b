#include "engine/printing/PrintedLuxWeb.h"

#include <array>
#include <string>

#include "engine/core/TextRoutines.h"
#include "engine/diagrams/DiagramProgress.h"
#include "engine/diagrams/GridView.h"
#include "engine/diagrams/LuxWeb.h"
#include "engine/diagrams/PixelRounding.h"
#include "engine/printing/PageFrame.h"

namespace veltaro {

namespace {

constexpr int kThickPen = 4;
constexpr int kThinPen = 2;

PointD Along(PointD a, PointD c, double u) {
  return {a.x + (c.x - a.x) * u, a.y + (c.y - a.y) * u};
}

// Points are rounded in the box's own coordinates, then moved onto the page.
struct BoxPoints {
  int left;
  int top;
  Point operator()(PointD p) const { return {RoundHalfEven(p.x) + left, RoundHalfEven(p.y) + top}; }
  Point Raised(PointD p, double h) const { return (*this)({p.x, p.y - h}); }
};

void MoveTo(Canvas& canvas, Point p) {
  canvas.MoveTo(p.x, p.y);
}
void LineTo(Canvas& canvas, Point p) {
  canvas.LineTo(p.x, p.y);
}

void DrawFloorAndWalls(Canvas& canvas, const LuxWebFrame& f, const BoxPoints& at) {
  const double wall = 0.5 * f.hs;
  for (int i = 0; i <= 5; ++i) {
    canvas.SetPen({colours::kBlack, i == 0 || i == 5 ? kThickPen : kThinPen, PenMode::Copy});
    const double u = 0.2 * i;
    MoveTo(canvas, at(Along(f.L, f.F, u)));
    const PointD back = Along(f.B, f.R, u);
    LineTo(canvas, at(back));
    LineTo(canvas, at.Raised(back, wall));
    const PointD side = Along(f.L, f.B, u);
    MoveTo(canvas, at.Raised(side, wall));
    LineTo(canvas, at(side));
    LineTo(canvas, at(Along(f.F, f.R, u)));
  }
}

void DrawLevelLines(Canvas& canvas, const LuxWebFrame& f, const BoxPoints& at, double max,
                    LabelPlacement& placement) {
  for (int i = 1; i <= 5; ++i) {
    canvas.SetPen({colours::kBlack, i == 5 ? kThickPen : kThinPen, PenMode::Copy});
    const double h = 0.5 * f.hs * 0.2 * i;
    MoveTo(canvas, at.Raised(f.L, h));
    LineTo(canvas, at.Raised(f.B, h));
    LineTo(canvas, at.Raised(f.R, h));
    const std::string label = FormatThreeFigures(max * 0.2 * i);
    WriteWebLabel(canvas, placement,
                  {RoundHalfEven(f.L.x - 1.1 * canvas.TextWidth(label)) + at.left,
                   RoundHalfEven(f.L.y - h - canvas.TextHeight(label) / 2.0) + at.top},
                  -1, label);
  }
}

// The two labels at the front corner F (the ends of both scales) stand side by side: the x
// scale's give way to the left, the y scale's to the right.
void DrawDistanceScales(Canvas& canvas, const LuxWebFrame& f, const BoxPoints& at, double lx,
                        double ly, LabelPlacement& placement) {
  // The ends of the scales first: where a short edge has room for few labels, those stay.
  for (const int j : {0, 5, 1, 2, 3, 4}) {
    const double u = 0.2 * j;
    const std::string xText = FormatThreeFiguresShort(lx * 0.2 * j);
    const Point onX = at(Along(f.L, f.F, u));
    WriteWebLabel(canvas, placement, {onX.x - canvas.TextWidth(xText) - 5, onX.y + 5}, -1, xText);
    const Point onY = at(Along(f.R, f.F, u));
    WriteWebLabel(canvas, placement, {onY.x + 5, onY.y + 5}, 1,
                  FormatThreeFiguresShort(ly * 0.2 * j));
  }
}

void DrawTitles(Canvas& canvas, const LuxWebFrame& f, const BoxPoints& at, double max,
                LabelPlacement& placement, const std::string& quantity) {
  Font font = canvas.GetFont();
  font.colour = colours::kRed;
  canvas.SetFont(font);
  const int wm = RoundHalfEven(1.1 * 0.5 * canvas.TextWidth(FormatThreeFigures(max)));
  const auto centredX = [&](double x, const std::string& text) {
    return RoundHalfEven(x - canvas.TextWidth(text) / 2.0) + at.left;
  };
  const int wallTop = RoundHalfEven(f.L.y - 0.5 * f.hs) + at.top;
  const std::string unit = "(lx)";
  placement.Write(canvas, centredX(f.L.x, unit) - wm, wallTop - 2 * canvas.TextHeight(unit) - 10,
                  unit);
  placement.Write(canvas, centredX(f.L.x, quantity) - wm,
                  wallTop - 3 * canvas.TextHeight(quantity) - 10, quantity);
  // As on screen, an axis title that a scale label is in the way of moves down until it is clear.
  for (PointD corner : {f.L, f.R})
    WriteDistanceTitle(canvas, corner.x, at.left,
                       RoundHalfEven(corner.y + 2.0 * canvas.TextHeight("Distance")) + at.top,
                       RoundHalfEven(corner.y + 3.0 * canvas.TextHeight("(m)")) + at.top,
                       placement);
}

void DrawMesh(Canvas& canvas, const GridView& grid, const LuxWebFrame& f, const BoxPoints& at,
              double max, ProgressSink* progress) {
  canvas.SetPen({colours::kBlue, kThinPen, PenMode::Copy});
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  const auto screen = [&](int c, double d, double v) {
    return at(LuxWebPoint(f, grid.nx, c, d, v, max));
  };
  const int fy = WebStep(grid.ny);
  std::array<Point, 4> face;
  ForEachLuxWebFace(
      grid.nx, grid.ny,
      [&](const LuxWebFace& q) {
        // Only the first corner decides; unlit points lie on the floor.
        if (!(grid.At(q.r0, q.c1) >= 0.0f)) return;
        face[0] = screen(q.c1, q.d0, grid.At(q.r0, q.c1));
        face[1] = screen(q.c1, q.d1, grid.At(q.r1, q.c1));
        face[2] = screen(q.c0, q.d1, grid.At(q.r1, q.c0));
        face[3] = screen(q.c0, q.d0, grid.At(q.r0, q.c0));
        canvas.Polygon(face);
      },
      [&](int r, int) {
        ReportDrawing(progress,
                      RoundHalfEven(100.0 * (1.0 - static_cast<double>(r) * fy / (grid.ny - 1))));
      });
}

}  // namespace

void PrintLuxWeb(Canvas& canvas, const CalculationResult& result, const PrintBox& box,
                 ProgressSink* progress) {
  const auto grid = DrawableGrid(result);
  if (!grid || box.Width <= 0 || box.Height <= 0) return;
  const double max = result.Statistics.Max;
  const LuxWebFrame frame = LuxWebCorners(0.0, 0.0, box.Width, box.Height, grid->lx, grid->ly);
  const BoxPoints at{box.Left, box.Top};

  DrawFloorAndWalls(canvas, frame, at);
  canvas.SetFont(ArialFont(canvas.Height() / 75, true, colours::kBlue));
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  canvas.SetTextBackground(TextBackground::Opaque);
  LabelPlacement placement(DiagramTextBounds(canvas, box));
  DrawLevelLines(canvas, frame, at, max, placement);
  DrawDistanceScales(canvas, frame, at, grid->lx, grid->ly, placement);
  DrawTitles(canvas, frame, at, max, placement, QuantityWord(result.Quantity));
  // Without light there is no height scale; every face would divide by zero.
  if (max > 0.0) DrawMesh(canvas, *grid, frame, at, max, progress);
}

}  // namespace veltaro
