// libFuzzer target: any bytes read as a road surface table (the 29 x 20 r-table of a measured
// surface) must give a surface or a message, never crash or read out of bounds; a surface that
// reads has ascending axes, and every coefficient it gives is a finite number of 0 or more.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/CsvTable.h"
#include "engine/core/RoadSurface.h"
#include "fuzz/Invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veltaro;
  using fuzz::Require;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Result<CsvTable> table = ParseCsvTable(text, "surface.csv");
  if (!table) return 0;
  Result<RoadSurface> surface = RoadSurface::FromTable(table.value(), "surface.csv", 0.07);
  if (!surface) {
    Require(!surface.message().text.empty(), "a refusal says why");
    return 0;
  }
  const RoadSurface& s = surface.value();
  for (int r = 1; r < RoadSurface::kRows; ++r)
    Require(s.TanEpsilon(r - 1) < s.TanEpsilon(r), "tan epsilon ascending");
  for (int c = 1; c < RoadSurface::kColumns; ++c)
    Require(s.Beta(c - 1) < s.Beta(c), "beta ascending");
  for (double beta : {0.0, 1.0, 7.5, 44.0, 90.0, 179.0, 270.0})
    for (double t : {0.0, 0.1, 1.3, 4.0, 11.9, 12.0}) {
      const std::optional<double> r = s.Coefficient(beta, t);
      if (r) Require(std::isfinite(*r) && *r >= 0.0, "finite, non-negative coefficients");
    }
  Require(std::isfinite(s.S1()), "S1 is a number");
  return 0;
}
