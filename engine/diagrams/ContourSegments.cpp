#include "engine/diagrams/ContourSegments.h"

#include <array>

namespace veltaro {

namespace {

struct Point {
  double x, y;
};

// Where the level crosses between two points of values a and b, as a fraction from the first.
double Crossing(double a, double b, double level) {
  return (level - a) / (b - a);
}

void CellSegments(double left, double top, double dx, double dy, const GridCell& c, double level,
                  int k, std::vector<ContourSegment>& out) {
  const bool a00 = c.g00 > level, a01 = c.g01 > level, a10 = c.g10 > level, a11 = c.g11 > level;
  // The edges in turn around the cell: top, right, bottom, left; a crossing on each edge whose
  // ends lie on opposite sides of the level.
  std::array<Point, 4> at{};
  std::array<bool, 4> crosses{a00 != a01, a01 != a11, a10 != a11, a00 != a10};
  if (crosses[0]) at[0] = {left + dx * Crossing(c.g00, c.g01, level), top};
  if (crosses[1]) at[1] = {left + dx, top + dy * Crossing(c.g01, c.g11, level)};
  if (crosses[2]) at[2] = {left + dx * Crossing(c.g10, c.g11, level), top + dy};
  if (crosses[3]) at[3] = {left, top + dy * Crossing(c.g00, c.g10, level)};
  std::array<int, 4> edges{};
  int n = 0;
  for (int e = 0; e < 4; ++e)
    if (crosses[static_cast<std::size_t>(e)]) edges[static_cast<std::size_t>(n++)] = e;
  const auto add = [&](int e0, int e1) {
    const Point p = at[static_cast<std::size_t>(e0)];
    const Point q = at[static_cast<std::size_t>(e1)];
    out.push_back({p.x, p.y, q.x, q.y, k});
  };
  if (n == 2) {
    add(edges[0], edges[1]);
  } else if (n == 4) {
    // A saddle: the mean of the corners decides whether the high corners join through the middle.
    const bool centreAbove = (c.g00 + c.g01 + c.g10 + c.g11) / 4.0 > level;
    if (centreAbove == a00) {
      add(0, 1);
      add(2, 3);
    } else {
      add(0, 3);
      add(1, 2);
    }
  }
}

}  // namespace

std::vector<ContourSegment> ContourSegments(const GridView& grid, const ContourLevels& levels) {
  std::vector<ContourSegment> out;
  if (grid.grid == nullptr || grid.nx < 2 || grid.ny < 2) return out;
  const double dx = grid.lx / grid.nx;
  const double dy = grid.ly / grid.ny;
  for (int row = 0; row + 1 < grid.ny; ++row) {
    for (int column = 0; column + 1 < grid.nx; ++column) {
      const GridCell cell = CellAt(grid, row, column);
      const double left = (column + 0.5) * dx;
      const double top = (row + 0.5) * dy;
      for (int k = 0; k < kContourLevelCount; ++k)
        CellSegments(left, top, dx, dy, cell, levels.Level(k), k, out);
    }
  }
  return out;
}

}  // namespace veltaro
