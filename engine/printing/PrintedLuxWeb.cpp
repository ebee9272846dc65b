#include "engine/printing/PrintedLuxWeb.h"

#include <array>
#include <string>

#include "engine/core/TextRoutines.h"
#include "engine/diagrams/DiagramProgress.h"
#include "engine/diagrams/GridView.h"
#include "engine/diagrams/LuxWeb.h"
#include "engine/diagrams/PixelRounding.h"
#include "engine/diagrams/TextBoxes.h"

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

void DrawLevelLines(Canvas& canvas, const LuxWebFrame& f, const BoxPoints& at, double max) {
  for (int i = 1; i <= 5; ++i) {
    canvas.SetPen({colours::kBlack, i == 5 ? kThickPen : kThinPen, PenMode::Copy});
    const double h = 0.5 * f.hs * 0.2 * i;
    MoveTo(canvas, at.Raised(f.L, h));
    LineTo(canvas, at.Raised(f.B, h));
    LineTo(canvas, at.Raised(f.R, h));
    const std::string label = FormatThreeFigures(max * 0.2 * i);
    canvas.TextOut(RoundHalfEven(f.L.x - 1.1 * canvas.TextWidth(label)) + at.left,
                   RoundHalfEven(f.L.y - h - canvas.TextHeight(label) / 2.0) + at.top, label);
  }
}

void WriteText(Canvas& canvas, int x, int y, const std::string& text, TextBoxes& written) {
  written.Add(BoxOfText(canvas, x, y, text));
  canvas.TextOut(x, y, text);
}

void DrawDistanceScales(Canvas& canvas, const LuxWebFrame& f, const BoxPoints& at, double lx,
                        double ly, TextBoxes& written) {
  for (int j = 0; j <= 5; ++j) {
    const double u = 0.2 * j;
    const std::string xText = FormatThreeFiguresShort(lx * 0.2 * j);
    const Point onX = at(Along(f.L, f.F, u));
    WriteText(canvas, onX.x - canvas.TextWidth(xText) - 5, onX.y + 5, xText, written);
    const Point onY = at(Along(f.R, f.F, u));
    WriteText(canvas, onY.x + 5, onY.y + 5, FormatThreeFiguresShort(ly * 0.2 * j), written);
  }
}

void DrawTitles(Canvas& canvas, const LuxWebFrame& f, const BoxPoints& at, double max,
                const TextBoxes& scales) {
  Font font = canvas.GetFont();
  font.colour = colours::kRed;
  canvas.SetFont(font);
  const int wm = RoundHalfEven(1.1 * 0.5 * canvas.TextWidth(FormatThreeFigures(max)));
  const auto centredX = [&](double x, const std::string& text) {
    return RoundHalfEven(x - canvas.TextWidth(text) / 2.0) + at.left;
  };
  const int wallTop = RoundHalfEven(f.L.y - 0.5 * f.hs) + at.top;
  const std::string unit = "(lx)";
  const std::string quantity = "Illuminance";
  canvas.TextOut(centredX(f.L.x, unit) - wm, wallTop - 2 * canvas.TextHeight(unit) - 10, unit);
  canvas.TextOut(centredX(f.L.x, quantity) - wm, wallTop - 3 * canvas.TextHeight(quantity) - 10,
                 quantity);
  // As on screen, an axis title that a scale label is in the way of moves down until it is clear.
  for (PointD corner : {f.L, f.R}) {
    const std::string distance = "Distance";
    const std::string metres = "(m)";
    const int x1 = centredX(corner.x, distance);
    const int x2 = centredX(corner.x, metres);
    int y1 = RoundHalfEven(corner.y + 2.0 * canvas.TextHeight(distance)) + at.top;
    int y2 = RoundHalfEven(corner.y + 3.0 * canvas.TextHeight(metres)) + at.top;
    const int limit = 3 * canvas.TextHeight(distance);
    for (int shift = 0; shift < limit && (scales.Collides(BoxOfText(canvas, x1, y1, distance)) ||
                                          scales.Collides(BoxOfText(canvas, x2, y2, metres)));
         ++shift) {
      ++y1;
      ++y2;
    }
    canvas.TextOut(x1, y1, distance);
    canvas.TextOut(x2, y2, metres);
  }
}

void DrawMesh(Canvas& canvas, const GridView& grid, const LuxWebFrame& f, const BoxPoints& at,
              double max, ProgressSink* progress) {
  canvas.SetPen({colours::kBlue, kThinPen, PenMode::Copy});
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  const int fx = WebStep(grid.nx);
  const int fy = WebStep(grid.ny);
  const int rMax = (grid.ny - 1) / fy;
  const int cMax = (grid.nx - 1) / fx;
  const double lastColumn = grid.nx - 1;
  const auto screen = [&](int c, double d, double v) {
    const double x = f.L.x + (f.F.x - f.L.x) * c / lastColumn + (f.B.x - f.L.x) * d;
    const double y = f.L.y + (f.F.y - f.L.y) * c / lastColumn + (f.B.y - f.L.y) * d;
    return at({x, y - 0.5 * f.hs * v / max});
  };
  std::array<Point, 4> face;
  for (int r = rMax; r >= 1; --r) {
    const int r0 = fy * (rMax - r);
    const int r1 = r0 + fy;
    const double d0 = static_cast<double>(fy) * r / (grid.ny - 1);
    const double d1 = static_cast<double>(fy) * (r - 1) / (grid.ny - 1);
    for (int v = 1; v <= cMax; ++v) {
      const int c1 = fx * v;
      const int c0 = c1 - fx;
      // Only the first corner decides; unlit points lie on the floor.
      if (!(grid.At(r0, c1) >= 0.0f)) continue;
      face[0] = screen(c1, d0, grid.At(r0, c1));
      face[1] = screen(c1, d1, grid.At(r1, c1));
      face[2] = screen(c0, d1, grid.At(r1, c0));
      face[3] = screen(c0, d0, grid.At(r0, c0));
      canvas.Polygon(face);
    }
    ReportDrawing(progress,
                  RoundHalfEven(100.0 * (1.0 - static_cast<double>(r) * fy / (grid.ny - 1))));
  }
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
  DrawLevelLines(canvas, frame, at, max);
  TextBoxes scales;
  DrawDistanceScales(canvas, frame, at, grid->lx, grid->ly, scales);
  DrawTitles(canvas, frame, at, max, scales);
  // Without light there is no height scale; every face would divide by zero.
  if (max > 0.0) DrawMesh(canvas, *grid, frame, at, max, progress);
}

}  // namespace veltaro
