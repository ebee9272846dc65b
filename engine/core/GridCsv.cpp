#include "core/GridCsv.h"

#include <charconv>

namespace veltaro {

namespace {

// Shortest text that reads back as the same single-precision value.
void AppendNumber(std::string& out, float value) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec == std::errc()) out.append(buf, end);
}

bool IsIndoor(CalcKind kind) {
  return kind == CalcKind::IndoorPointByPoint || kind == CalcKind::IndoorQuick;
}

}  // namespace

std::string GridCsv(const CalculationResult& result) {
  const int nx = result.xCalcs;
  const int ny = result.yCalcs;
  std::string out;
  if (!result.Grid || nx <= 0 || ny <= 0) return out;
  const double dx = static_cast<double>(result.GridWidth) / nx;
  const double dy = static_cast<double>(result.GridHeight) / ny;

  out += "y \\ x (m)";
  for (int i = 0; i < nx; ++i) {
    out += ',';
    AppendNumber(out, static_cast<float>(result.GridOriginX + (i + 0.5) * dx));
  }
  out += '\n';
  for (int j = 0; j < ny; ++j) {
    // Row 0 is the top of the drawn plan.
    const int fromOrigin = IsIndoor(result.Kind) ? j : ny - 1 - j;
    AppendNumber(out, static_cast<float>(result.GridOriginY + (fromOrigin + 0.5) * dy));
    const float* row = result.Grid->Row(j);
    for (int i = 0; i < nx; ++i) {
      out += ',';
      AppendNumber(out, row[i]);
    }
    out += '\n';
  }
  return out;
}

}  // namespace veltaro
