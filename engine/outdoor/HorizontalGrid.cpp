#include "engine/outdoor/HorizontalGrid.h"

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

bool CalculateHorizontalGrid(const ProjectModel& model, const PlacementList& placements, int count,
                             const OutdoorArea& area, LuxGrid& grid, ProgressSink& progress,
                             int threads) {
  const int nx = ClampCalcPoints(model.xCalcs);
  const int ny = ClampCalcPoints(model.yCalcs);
  const int n = ClampPlacementCount(count);
  const IlluminanceOptions options = OptionsOf(model);

  std::vector<GroundLuminaire> luminaires(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    const LuminairePlacement& p = placements[j];
    GroundLuminaire& l = luminaires[static_cast<size_t>(j)];
    l.x = p.x;
    l.y = p.y;
    if (const IESFileData* slot = UsableSlot(model.Slots, p.Type))
      l.evaluator =
          PointEvaluator(*slot, p, PointEvaluator::Plane::OutdoorHorizontal, 0.0, options);
  }

  const GridPoints points = GroundGridPoints(area, nx, ny);
  return FillOutdoorRows(luminaires.data(), n, points.xs.data(), nx, points.ys.data(), ny, grid,
                         progress, threads);
}

}  // namespace veltaro
