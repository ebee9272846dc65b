#pragma once

namespace veltaro {

// The plotted area of the iso-lux diagram in image pixels, and the size of one sub-cell.
struct PlotRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  double xs = 0.0;  // pixels per sub-cell along x
  double ys = 0.0;  // pixels per sub-cell along y

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Fits an area of lx by ly metres, sampled by nx by ny points, into 70 % of the width and 80 % of
// the height of an image of wi by hi pixels, keeping the area's proportions: centred on 0.43 of
// the height when the width limits, on 0.55 of the width when the height does. The plot keeps the
// area's proportions whatever the two point counts.
PlotRect ComputePlotRect(int wi, int hi, double lx, double ly, int nx, int ny);

}  // namespace veltaro
