#include "engine/diagrams/PlotRect.h"

#include "engine/diagrams/PixelRounding.h"
#include "engine/diagrams/SubPointValue.h"

namespace veltaro {

PlotRect ComputePlotRect(int wi, int hi, double lx, double ly, int nx, int ny) {
  const double areaAspect = lx / ly;
  const double imageAspect = (0.7 * wi) / (0.8 * hi);
  const double subCellsX = kSubDivisions * (nx - 1);
  const double subCellsY = kSubDivisions * (ny - 1);
  // Sub-cells along x and y cover different lengths when nx and ny differ; scaling by their ratio
  // keeps the plot true to the area's shape and inside the space offered. With nx = ny the
  // factor is exactly 1.
  const double countRatio = static_cast<double>(nx - 1) / (ny - 1);
  PlotRect p;
  int width = 0;
  int height = 0;
  if (areaAspect > imageAspect) {
    p.xs = 0.7 * wi / subCellsX;
    p.ys = p.xs / areaAspect * countRatio;
    p.left = RoundHalfEven(0.2 * wi);
    width = RoundHalfEven(0.7 * wi);
    p.top = RoundHalfEven(0.43 * hi - 1.5 * p.ys * (ny - 1));
    height = RoundHalfEven(3.0 * p.ys * (ny - 1));
  } else {
    p.ys = 0.8 * hi / subCellsY;
    p.xs = areaAspect * p.ys / countRatio;
    p.left = RoundHalfEven(0.55 * wi - 1.5 * p.xs * (nx - 1));
    width = RoundHalfEven(3.0 * p.xs * (nx - 1));
    p.top = RoundHalfEven(0.03 * hi);
    height = RoundHalfEven(0.8 * hi);
  }
  p.right = p.left + width;
  p.bottom = p.top + height;
  return p;
}

}  // namespace veltaro
