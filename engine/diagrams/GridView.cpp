#include "engine/diagrams/GridView.h"

#include <cmath>

namespace veltaro {

std::optional<GridView> DrawableGrid(const CalculationResult& result) {
  const auto countOk = [](int n) { return n >= 2 && n <= LuxGrid::kSize; };
  const auto extentOk = [](float e) { return std::isfinite(e) && e > 0.0f; };
  if (!result.Grid || !countOk(result.xCalcs) || !countOk(result.yCalcs) ||
      !extentOk(result.GridWidth) || !extentOk(result.GridHeight)) {
    return std::nullopt;
  }
  return GridView{result.Grid.get(), result.xCalcs, result.yCalcs, result.GridWidth,
                  result.GridHeight};
}

}  // namespace veltaro
