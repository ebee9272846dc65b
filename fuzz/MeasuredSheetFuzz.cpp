// libFuzzer target: any bytes read as a filled measurement sheet must give a refusal or a value
// or nothing for each point of the design, every value a finite number of lux of 0 or more, and
// statistics and ratios that are numbers; never a crash.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/measurement/MeasurementComparison.h"
#include "fuzz/Invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veltaro;
  using fuzz::Require;
  // A design of 3 x 2 points, the last one designed dark.
  SiteSheet design;
  design.width = 3.0;
  design.height = 2.0;
  design.columns = 3;
  design.rows = 2;
  for (int k = 0; k < 6; ++k)
    design.points.push_back({k + 1, 0.5 + k % 3, 0.5 + k / 3, k == 5 ? 0.0 : 100.0 + k});
  const std::string text(reinterpret_cast<const char*>(data), size);
  Result<MeasuredSheet> sheet = ReadMeasuredSheet(text, "filled.csv", design);
  if (!sheet) {
    Require(!sheet.message().text.empty(), "a refusal says why");
    return 0;
  }
  Require(sheet->measured.size() == design.points.size(), "a value or none per point");
  for (const auto& v : sheet->measured)
    if (v) Require(std::isfinite(*v) && *v >= 0.0, "finite, non-negative lux");
  Result<MeasurementComparison> c = CompareMeasurements(design, sheet.value(), nullptr);
  Require(c.ok(), "a design without a class compares");
  for (const PointComparison& p : c->points)
    if (p.ratio) Require(std::isfinite(*p.ratio), "finite ratios");
  Require(std::isfinite(c->measured.average) && std::isfinite(c->measured.uniformity),
          "finite statistics");
  const CalculationResult field = MeasuredField(design, c.value());
  Require(field.xCalcs == 3 && field.yCalcs == 2, "the field has the sheet's division");
  return 0;
}
