#include "engine/outdoor/BuildingWall.h"

#include <cassert>
#include <vector>

#include "engine/outdoor/WallEvaluator.h"

namespace veltaro {

bool CalculateWallGrid(const OutdoorGridInput& input, LuxGrid& grid, ProgressSink& progress,
                       int threads) {
  struct WallLuminaire {
    WallEvaluator evaluator;
    void operator()(const double* us, int nx, double v, float* out) const {
      evaluator.EvaluateRow(us, nx, v, out);
    }
  };

  assert(input.Holds());
  const int nx = input.xCalcs;
  const int ny = input.yCalcs;
  const int n = static_cast<int>(input.Luminaires.size());
  const OutdoorArea& area = input.Area;
  const IlluminanceOptions& options = input.Options;

  std::vector<WallLuminaire> luminaires(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    const LuminairePlacement& p = input.Luminaires[static_cast<size_t>(j)];
    if (const SlotPhotometry* slot = UsableSlot(*input.Slots, p.Slot))
      luminaires[static_cast<size_t>(j)].evaluator = WallEvaluator(*slot, p, options);
  }

  // Absolute positions on the wall, from its left end and from the ground.
  const double W = area.Width, H = area.Height;
  std::vector<double> us(static_cast<size_t>(nx)), vs(static_cast<size_t>(ny));
  for (int i = 0; i < nx; ++i) us[static_cast<size_t>(i)] = (i + 0.5) * W / nx;
  for (int r = 0; r < ny; ++r) vs[static_cast<size_t>(r)] = (r + 0.5) * H / ny;

  return FillOutdoorRows(luminaires.data(), n, us.data(), nx, vs.data(), ny, grid, progress,
                         threads);
}

}  // namespace veltaro
