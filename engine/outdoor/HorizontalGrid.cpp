#include "engine/outdoor/HorizontalGrid.h"

#include <cassert>
#include <vector>

#include "engine/photometry/PointEvaluator.h"

namespace veltaro {

namespace {

struct GroundLuminaire {
  PointEvaluator evaluator;  // default: contributes 0
  double x = 0.0;
  double y = 0.0;
  // px - x taken as px + (-x), the same value.
  void operator()(const double* xs, int nx, double py, float* out) const {
    evaluator.EvaluateRow(xs, nx, -x, py - y, out);
  }
};

}  // namespace

bool CalculateHorizontalGrid(const OutdoorGridInput& input, LuxGrid& grid, ProgressSink& progress,
                             int threads) {
  assert(input.Holds());
  const int nx = input.xCalcs;
  const int ny = input.yCalcs;
  const int n = static_cast<int>(input.Luminaires.size());
  const OutdoorArea& area = input.Area;
  const IlluminanceOptions& options = input.Options;

  std::vector<GroundLuminaire> luminaires(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    const LuminairePlacement& p = input.Luminaires[static_cast<size_t>(j)];
    GroundLuminaire& l = luminaires[static_cast<size_t>(j)];
    l.x = p.x;
    l.y = p.y;
    if (const IESFileData* slot = UsableSlot(*input.Slots, p.Slot))
      l.evaluator =
          PointEvaluator(*slot, p, PointEvaluator::Plane::OutdoorHorizontal, 0.0, options);
  }

  const GridPoints points = GroundGridPoints(area, nx, ny);
  return FillOutdoorRows(luminaires.data(), n, points.xs.data(), nx, points.ys.data(), ny, grid,
                         progress, threads);
}

}  // namespace veltaro
