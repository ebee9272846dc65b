#include "engine/road/RoadLuminance.h"

#include <algorithm>
#include <cmath>

#include "engine/photometry/Conventions.h"
#include "engine/road/RoadField.h"

namespace veltaro {

namespace {
constexpr double kTableScale = 1e-4;  // the tables hold r x 10^4
}

double RoadPointLuminance(const RoadSurface& surface, const RoadLuminaires& luminaires, double px,
                          double py, double ox, double oy) {
  const double lookX = px - ox;
  const double lookY = py - oy;
  const double look = std::hypot(lookX, lookY);
  double sum = 0.0;
  for (size_t k = 0; k < luminaires.placements.size(); ++k) {
    const LuminairePlacement& p = luminaires.placements[k];
    const double h = p.MountingHeight;
    if (!(h > 0.0)) continue;
    const double toX = p.x - px;
    const double toY = p.y - py;
    const double distance = std::hypot(toX, toY);
    const double tanEpsilon = distance / h;
    if (tanEpsilon > kLuminanceReach) continue;
    double beta = 0.0;
    if (distance > 0.0 && look > 0.0) {
      const double c = std::clamp((toX * lookX + toY * lookY) / (distance * look), -1.0, 1.0);
      beta = std::acos(c) * units::kDegreesPerRadian;
    }
    const std::optional<double> r = surface.Coefficient(beta, tanEpsilon);
    if (!r) continue;
    const double I = luminaires.IntensityToward(k, px, py, 0.0);
    sum += I * *r * kTableScale / (h * h);
  }
  return sum * luminaires.options.MaintainanceFactor;
}

LuminanceFigures SummariseLuminance(const std::vector<double>& grid, int along, int centreRow) {
  LuminanceFigures f;
  if (grid.empty()) return f;
  double sum = 0.0;
  f.minimum = f.maximum = grid.front();
  for (double v : grid) {
    sum += v;
    f.minimum = std::min(f.minimum, v);
    f.maximum = std::max(f.maximum, v);
  }
  f.average = sum / static_cast<double>(grid.size());
  f.uo = f.average > 0.0 ? f.minimum / f.average : 0.0;
  const auto row = grid.begin() + static_cast<std::ptrdiff_t>(centreRow) * along;
  const auto [lo, hi] = std::minmax_element(row, row + along);
  f.ul = *hi > 0.0 ? *lo / *hi : 0.0;
  return f;
}

}  // namespace veltaro
