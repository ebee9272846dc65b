#include "engine/outdoor/HorizontalGrid.h"

#include <algorithm>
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
  void operator()(IlluminanceQuantity q, const double* xs, int nx, double py,
                  const FacingRow& facing, float* out) const {
    evaluator.EvaluateRow(q, xs, nx, -x, py - y, facing, out);
  }
};

// FillOutdoorRows for a quantity with a facing per point, which each row works out once for all
// its luminaires.
bool FillQuantityRows(const GroundLuminaire* luminaires, int count, const CalculationQuantity& q,
                      double height, const double* xs, int nx, const double* ys, int ny,
                      LuxGrid& grid, ProgressSink& progress, int threads) {
  const IlluminanceQuantity kernel = KernelQuantity(q.Kind);
  return ParallelRows(
      ny,
      [&](int r) {
        float contribution[LuxGrid::kSize];
        float sum[LuxGrid::kSize];
        double fx[LuxGrid::kSize], fy[LuxGrid::kSize], fz[LuxGrid::kSize];
        const double y = ys[r];
        for (int i = 0; i < nx; ++i) {
          const auto n = FacingNormal(q, xs[i], y, height);
          fx[i] = n[0];
          fy[i] = n[1];
          fz[i] = n[2];
        }
        const FacingRow facing{fx, fy, fz};
        std::fill(sum, sum + nx, 0.0f);
        for (int j = 0; j < count; ++j) {
          luminaires[j](kernel, xs, nx, y, facing, contribution);
          for (int i = 0; i < nx; ++i) sum[i] += contribution[i];
        }
        std::copy(sum, sum + nx, grid.Row(ny - 1 - r));
      },
      progress, kCalculatingLuxes, threads, 0, 100, static_cast<double>(nx) * count);
}

}  // namespace

bool CalculateHorizontalGrid(const ProjectModel& model, const PlacementList& placements, int count,
                             const OutdoorArea& area, LuxGrid& grid, ProgressSink& progress,
                             int threads) {
  return CalculateHorizontalGrid(model, placements, count, area, grid, progress, threads, {});
}

bool CalculateHorizontalGrid(const ProjectModel& model, const PlacementList& placements, int count,
                             const OutdoorArea& area, LuxGrid& grid, ProgressSink& progress,
                             int threads, const CalculationQuantity& quantity) {
  const int nx = ClampCalcPoints(model.xCalcs);
  const int ny = ClampCalcPoints(model.yCalcs);
  const int n = ClampPlacementCount(count);
  const IlluminanceOptions options = OptionsOf(model);
  const double height = QuantityPlaneHeight(quantity, false, 0.0);

  std::vector<GroundLuminaire> luminaires(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    const LuminairePlacement& p = placements[j];
    GroundLuminaire& l = luminaires[static_cast<size_t>(j)];
    l.x = p.x;
    l.y = p.y;
    if (const IESFileData* slot = UsableSlot(model.Slots, p.Type))
      l.evaluator =
          PointEvaluator(*slot, p, PointEvaluator::Plane::OutdoorHorizontal, 0.0, options, height);
  }

  const GridPoints points = GroundGridPoints(area, nx, ny);
  if (!IsPlainHorizontal(quantity))
    return FillQuantityRows(luminaires.data(), n, quantity, height, points.xs.data(), nx,
                            points.ys.data(), ny, grid, progress, threads);
  return FillOutdoorRows(luminaires.data(), n, points.xs.data(), nx, points.ys.data(), ny, grid,
                         progress, threads);
}

}  // namespace veltaro
