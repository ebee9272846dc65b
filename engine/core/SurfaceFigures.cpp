#include "engine/core/SurfaceFigures.h"

namespace veltaro {

SurfaceFigures SurfaceFiguresOf(const CalculationResult& result) {
  SurfaceFigures f;
  if (const std::optional<SurfaceIlluminances>& e = result.Surfaces) {
    f.Ceiling = e->Ceiling;
    f.Floor = e->Floor;
    f.Walls = e->Walls;
    f.Wall = e->Wall;
    return f;
  }
  f.Ceiling = result.CeilingIlluminance;
  f.Walls = result.WallsIlluminance;
  f.Wall = result.WallIlluminances;
  return f;
}

}  // namespace veltaro
