#include "engine/outdoor/HorizontalGrid.h"
#include "engine/photometry/QuantityKernel.h"

#include <algorithm>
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

bool CalculateHorizontalGrid(const OutdoorGridInput& input, LuxGrid& grid, ProgressSink& progress,
                             int threads) {
  assert(input.Holds());
  const int nx = input.xCalcs;
  const int ny = input.yCalcs;
  const int n = static_cast<int>(input.Luminaires.size());
  const OutdoorArea& area = input.Area;
  const IlluminanceOptions& options = input.Options;
  const CalculationQuantity& quantity = input.Quantity;
  const double height = QuantityPlaneHeight(quantity, false, 0.0);

  std::vector<GroundLuminaire> luminaires(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    const LuminairePlacement& p = input.Luminaires[static_cast<size_t>(j)];
    GroundLuminaire& l = luminaires[static_cast<size_t>(j)];
    l.x = p.x;
    l.y = p.y;
    if (const SlotPhotometry* slot = UsableSlot(*input.Slots, p.Slot))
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
