#include "engine/diagrams/SurfaceAveragesText.h"

#include "engine/core/TextRoutines.h"

namespace veltaro {

std::array<std::string, 3> SurfaceAverageLines(const SurfaceIlluminances& s) {
  const auto lux = [](double v) { return FormatThreeFigures(v) + " lx"; };
  return {"Ceiling = " + lux(s.Ceiling), "Walls = " + lux(s.Walls), "Floor = " + lux(s.Floor)};
}

std::string SurfaceAveragesText(const SurfaceIlluminances& s) {
  const std::array<std::string, 3> lines = SurfaceAverageLines(s);
  return lines[0] + "   " + lines[1] + "   " + lines[2];
}

}  // namespace veltaro
