#include "engine/outdoor/RoadwayGrid.h"

#include <vector>

#include "engine/outdoor/RoadwayEvaluator.h"

namespace veltaro {

bool CalculateRoadwayGrid(const ProjectModel& model, const PlacementList& placements, int count,
                          const OutdoorArea& area, LuxGrid& grid, ProgressSink& progress,
                          int threads) {
  struct RoadLuminaire {
    RoadwayEvaluator evaluator;
    double x = 0.0;
    double y = 0.0;
    void operator()(const double* xs, int nx, double py, float* out) const {
      evaluator.EvaluateRow(xs, nx, -x, py - y, out);
    }
  };

  const int nx = ClampCalcPoints(model.xCalcs);
  const int ny = ClampCalcPoints(model.yCalcs);
  const int n = ClampPlacementCount(count);
  const IlluminanceOptions options = OptionsOf(model);

  std::vector<RoadLuminaire> luminaires(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    const LuminairePlacement& p = placements[j];
    RoadLuminaire& l = luminaires[static_cast<size_t>(j)];
    l.x = p.x;
    l.y = p.y;
    if (const IESFileData* slot = UsableSlot(model.Slots, p.Type))
      l.evaluator = RoadwayEvaluator(*slot, p, options, model.Road.C0Rotation);
  }

  const GridPoints points = GroundGridPoints(area, nx, ny);
  return FillOutdoorRows(luminaires.data(), n, points.xs.data(), nx, points.ys.data(), ny, grid,
                         progress, threads);
}

}  // namespace veltaro
