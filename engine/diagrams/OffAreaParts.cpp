#include "engine/diagrams/OffAreaParts.h"

#include <algorithm>
#include <cmath>

namespace veltaro {

namespace {

// The edge between grid point i and i + 1 along an axis of n points, as a fraction.
double EdgeAfter(int i, int n) {
  if (i >= n - 1) return 1.0;
  return (i + 0.5) / (n - 1);
}
double EdgeBefore(int i, int n) {
  if (i <= 0) return 0.0;
  return (i - 0.5) / (n - 1);
}

// A mask that does not describe this grid is taken for the whole grid rather than read past its
// end.
bool Describes(const PointMask& mask, int nx, int ny) {
  return !mask.Whole() && mask.xCalcs == nx && nx > 0 && ny > 0 &&
         mask.inside.size() == static_cast<size_t>(nx) * static_cast<size_t>(ny);
}

int Nearest(double f, int n) {
  return std::clamp(static_cast<int>(std::lround(f * (n - 1))), 0, n - 1);
}

}  // namespace

std::vector<FractionRect> OffAreaParts(const PointMask& mask, int nx, int ny) {
  std::vector<FractionRect> parts;
  if (!Describes(mask, nx, ny) || nx < 2 || ny < 2) return parts;
  struct Run {
    int first;
    int last;
    size_t part;  // the rectangle it extends
  };
  std::vector<Run> above;
  for (int j = 0; j < ny; ++j) {
    std::vector<Run> row;
    for (int i = 0; i < nx; ++i) {
      if (mask.Contains(i, j)) continue;
      int last = i;
      while (last + 1 < nx && !mask.Contains(last + 1, j)) ++last;
      const auto same = std::find_if(above.begin(), above.end(),
                                     [&](const Run& r) { return r.first == i && r.last == last; });
      if (same != above.end()) {
        parts[same->part].bottom = EdgeAfter(j, ny);
        row.push_back({i, last, same->part});
      } else {
        parts.push_back(
            {EdgeBefore(i, nx), EdgeBefore(j, ny), EdgeAfter(last, nx), EdgeAfter(j, ny)});
        row.push_back({i, last, parts.size() - 1});
      }
      i = last;
    }
    above = std::move(row);
  }
  return parts;
}

bool OnArea(const PointMask& mask, int nx, int ny, double fx, double fy) {
  if (!Describes(mask, nx, ny)) return true;
  return mask.Contains(Nearest(fx, nx), Nearest(fy, ny));
}

}  // namespace veltaro
