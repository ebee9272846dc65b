#pragma once

#include <array>
#include <optional>

#include "engine/core/CalculationResult.h"

namespace veltaro {

// What an indoor result says of the room's surfaces, whichever method reflected its light: by
// radiosity every figure, by the zonal method the ceiling's, the walls' and each wall's (the
// floor has none; a surface of reflectance 0 has none either). Nothing for the other kinds, nor
// without the inter-reflections.
struct SurfaceFigures {
  std::optional<double> Ceiling;
  std::optional<double> Floor;
  std::optional<double> Walls;
  std::optional<std::array<double, 4>> Wall;  // the order of kWallNames

  bool Any() const { return Ceiling || Floor || Walls || Wall; }
};

SurfaceFigures SurfaceFiguresOf(const CalculationResult& result);

}  // namespace veltaro
