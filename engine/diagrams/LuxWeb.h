#pragma once

#include "engine/core/CalculationResult.h"
#include "engine/core/Progress.h"
#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/LabelPlacement.h"

namespace veltaro {

// The stride by which the mesh samples n grid points, so that it never has more than about 125
// faces along an axis.
int WebStep(int n);

struct PointD {
  double x = 0.0;
  double y = 0.0;
};

// The floor of the oblique view: corner L is grid point (0, ny - 1), B (0, 0), F (nx - 1, ny - 1)
// and R (nx - 1, 0). Columns advance from L to F, rows from B to L, at the same scale of
// ws / (lx + ly) pixels per metre. A height of hs / 2 stands for the maximum.
struct LuxWebFrame {
  double hs = 0.0;
  double ws = 0.0;
  PointD L;
  PointD B;
  PointD F;
  PointD R;
};

// The floor of an area of lx by ly metres in a view ws wide and hs high from (x0, y0); the printed
// web uses this with its own box.
LuxWebFrame LuxWebCorners(double x0, double y0, double ws, double hs, double lx, double ly);

// The frame of the screen diagram for an image of wi by hi pixels (whole-pixel margins and size).
LuxWebFrame ScreenLuxWebFrame(int wi, int hi, double lx, double ly);

// One face of the mesh: grid columns c0 < c1 and rows r0 < r1 (r0 nearer the back edge), at the
// depths d0 and d1 (fractions of the floor from the front edge L-F towards the back).
struct LuxWebFace {
  int c0, c1, r0, r1;
  double d0, d1;
};

// Visits the mesh's faces as the view paints them, so that each one drawn later lies nearer the
// viewer: rows from the back edge towards the front, columns from the left. `face(face)` for
// each; `rowDone(r, rMax)` after each mesh row r, counted from rMax down to 1.
template <class FaceFn, class RowFn>
void ForEachLuxWebFace(int nx, int ny, FaceFn&& face, RowFn&& rowDone) {
  const int fx = WebStep(nx);
  const int fy = WebStep(ny);
  const int rMax = (ny - 1) / fy;
  const int cMax = (nx - 1) / fx;
  for (int r = rMax; r >= 1; --r) {
    const int r0 = fy * (rMax - r);
    const double d0 = static_cast<double>(fy) * r / (ny - 1);
    const double d1 = static_cast<double>(fy) * (r - 1) / (ny - 1);
    for (int v = 1; v <= cMax; ++v) face(LuxWebFace{fx * v - fx, fx * v, r0, r0 + fy, d0, d1});
    rowDone(r, rMax);
  }
}

// The point of the view at grid column c, depth d and value v (heights in the frame's scale of
// hs / 2 for `max`), before rounding.
inline PointD LuxWebPoint(const LuxWebFrame& f, int nx, int c, double d, double v, double max) {
  const double lastColumn = nx - 1;
  const double x = f.L.x + (f.F.x - f.L.x) * c / lastColumn + (f.B.x - f.L.x) * d;
  const double y = f.L.y + (f.F.y - f.L.y) * c / lastColumn + (f.B.y - f.L.y) * d;
  return {x, y - 0.5 * f.hs * v / max};
}

// Writes a scale or level label at `at` or, where it has no room there, moved sideways (to the
// left for a negative direction) a sixth of a line at a time, up to ten times.
void WriteWebLabel(Canvas& canvas, LabelPlacement& placement, Point at, int direction,
                   std::string_view text);

// Writes "Distance" and "(m)" centred on x (rounded, then moved right by `shift`) at the heights
// given, moved down together, a pixel at a time up to three lines, while either would come near
// a text placed before (a narrow area puts a scale label right under the corner the title stands
// under) or would leave the picture, and up as far where down finds no room; left out where
// neither does.
void WriteDistanceTitle(Canvas& canvas, double x, int shift, int distanceTop, int metresTop,
                        LabelPlacement& placement);

// Draws the 3D lux web of the result on the canvas: floor grid, walls, level lines, scales,
// titles, then the mesh from back to front with faces that touch a value of 0 or less left out.
// Returns false, drawing nothing, when the result holds no drawable grid or the canvas has no area.
bool DrawLuxWeb(Canvas& canvas, const CalculationResult& result, ProgressSink* progress = nullptr);

}  // namespace veltaro
