#include "engine/outdoor/RoadwayGrid.h"

#include <cassert>
#include <vector>

#include "engine/outdoor/RoadwayEvaluator.h"

namespace veltaro {

bool CalculateRoadwayGrid(const OutdoorGridInput& input, LuxGrid& grid, ProgressSink& progress,
                          int threads) {
  struct RoadLuminaire {
    RoadwayEvaluator evaluator;
    double x = 0.0;
    double y = 0.0;
    void operator()(const double* xs, int nx, double py, float* out) const {
      evaluator.EvaluateRow(xs, nx, -x, py - y, out);
    }
  };

  assert(input.Holds());
  const int nx = input.xCalcs;
  const int ny = input.yCalcs;
  const int n = static_cast<int>(input.Luminaires.size());
  const OutdoorArea& area = input.Area;
  const IlluminanceOptions& options = input.Options;

  std::vector<RoadLuminaire> luminaires(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    const LuminairePlacement& p = input.Luminaires[static_cast<size_t>(j)];
    RoadLuminaire& l = luminaires[static_cast<size_t>(j)];
    l.x = p.x;
    l.y = p.y;
    if (const SlotPhotometry* slot = UsableSlot(*input.Slots, p.Slot))
      l.evaluator = RoadwayEvaluator(*slot, p, options, input.C0Rotation);
  }

  const GridPoints points = GroundGridPoints(area, nx, ny);
  return FillOutdoorRows(luminaires.data(), n, points.xs.data(), nx, points.ys.data(), ny, grid,
                         progress, threads);
}

}  // namespace veltaro
