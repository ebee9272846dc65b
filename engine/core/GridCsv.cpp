#include "engine/core/GridCsv.h"

#include <charconv>

#include "engine/core/DecimalText.h"

namespace veltaro {

namespace {

void Append(std::string& out, float value) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec == std::errc()) out.append(buf, end);
}

// A stored extent as the decimal number it was entered as (23.4 rather than 23.3999996), so
// that the coordinates built from it print as the user would write them.
double AsEntered(float value) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  double widened = value;
  if (ec == std::errc()) std::from_chars(buf, end, widened);
  return widened;
}

}  // namespace

std::string GridCsv(const CalculationResult& result) {
  const int nx = result.xCalcs;
  const int ny = result.yCalcs;
  std::string out;
  if (!result.Grid || nx < 1 || ny < 1 || nx > LuxGrid::kSize || ny > LuxGrid::kSize) return out;
  const double x0 = AsEntered(result.GridOriginX);
  const double y0 = AsEntered(result.GridOriginY);
  const double dx = AsEntered(result.GridWidth) / nx;
  const double dy = AsEntered(result.GridHeight) / ny;
  const bool upwards = !IsIndoor(result.Kind);

  out.reserve(static_cast<size_t>(nx + 1) * static_cast<size_t>(ny + 1) * 10);
  // The corner cell names any quantity but the horizontal one on its usual plane, which keeps
  // the corner empty as it always has.
  if (!IsPlainHorizontal(result.Quantity))
    out += "\"" + QuantitySpelling(result.Quantity) + " (lx) at " +
           FormatPlainNumber(result.PlaneHeight, 3) + " m\"";
  for (int i = 0; i < nx; ++i) {
    out += ',';
    Append(out, static_cast<float>(x0 + (i + 0.5) * dx));
  }
  out += '\n';
  for (int j = 0; j < ny; ++j) {
    const int fromOrigin = upwards ? ny - 1 - j : j;
    Append(out, static_cast<float>(y0 + (fromOrigin + 0.5) * dy));
    const float* row = result.Grid->Row(j);
    for (int i = 0; i < nx; ++i) {
      out += ',';
      Append(out, row[i]);
    }
    out += '\n';
  }
  return out;
}

}  // namespace veltaro
