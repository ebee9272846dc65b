#pragma once

#include "engine/core/CalculationResult.h"
#include "engine/core/Progress.h"
#include "engine/diagrams/Canvas.h"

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

// Draws the 3D lux web of the result on the canvas: floor grid, walls, level lines, scales,
// titles, then the mesh from back to front with faces that touch a value of 0 or less left out.
// Returns false, drawing nothing, when the result holds no drawable grid or the canvas has no area.
bool DrawLuxWeb(Canvas& canvas, const CalculationResult& result, ProgressSink* progress = nullptr);

}  // namespace veltaro
