#include "engine/indoor/ReflectedIlluminance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/ParallelRows.h"
#include "engine/indoor/FormFactors.h"
#include "engine/indoor/InterReflectionStage.h"

namespace veltaro {

namespace {

// The exitances of one face gathered at its lattice nodes: node (a, b) carries
// B(a-1, b-1) - B(a, b-1) - B(a-1, b) + B(a, b), patches beyond the face counting 0, so that the
// sum over the patches of B times a corner-decomposed form factor is the sum over the nodes of
// this times the corner term.
struct FaceNodes {
  int nu = 0;  // patches along the face's first in-plane axis
  int nv = 0;
  std::vector<double> weight;  // (nu + 1) x (nv + 1), u fastest

  double At(int a, int b) const { return weight[static_cast<size_t>(b) * (nu + 1) + a]; }
};

FaceNodes GatherNodes(const RoomPatches& patches, const std::vector<double>& exitance,
                      RoomFace face) {
  const int f = static_cast<int>(face);
  const int begin = patches.FaceBegin[f];
  const RoomPatch& first = patches.Patches[static_cast<size_t>(begin)];
  const int n = first.NormalAxis;
  const int u = n == 0 ? 1 : 0;
  const int v = n == 2 ? 1 : 2;
  FaceNodes nodes;
  nodes.nu = patches.Divisions[u];
  nodes.nv = patches.Divisions[v];
  nodes.weight.assign(static_cast<size_t>(nodes.nu + 1) * (nodes.nv + 1), 0.0);
  const auto b = [&](int iu, int jv) {
    if (iu < 0 || jv < 0 || iu >= nodes.nu || jv >= nodes.nv) return 0.0;
    return exitance[static_cast<size_t>(begin + jv * nodes.nu + iu)];
  };
  for (int jb = 0; jb <= nodes.nv; ++jb)
    for (int ia = 0; ia <= nodes.nu; ++ia)
      nodes.weight[static_cast<size_t>(jb) * (nodes.nu + 1) + ia] =
          b(ia - 1, jb - 1) - b(ia, jb - 1) - b(ia - 1, jb) + b(ia, jb);
  return nodes;
}

// A wall d away from the point, its nodes at offsets u along it and heights w above the work
// plane: the corner term of a vertical rectangle seen by a horizontal element,
// (atan(u / d) - d / sqrt(d^2 + w^2) atan(u / sqrt(d^2 + w^2))) / 2 pi, summed with the nodes'
// weights. `atanU` and `q` are scratch of nu + 1 and nv + 1 entries.
double WallSum(const FaceNodes& nodes, const double* u, const double* w, double d, double* atanU,
               double* q) {
  if (!(d > 0.0)) return 0.0;
  for (int a = 0; a <= nodes.nu; ++a) atanU[a] = std::atan(u[a] / d);
  for (int b = 1; b <= nodes.nv; ++b) q[b] = std::sqrt(d * d + w[b] * w[b]);
  double sum = 0.0;
  for (int b = 1; b <= nodes.nv; ++b) {
    if (w[b] == 0.0) continue;  // the nodes on the work plane give 0
    const double ratio = d / q[b];
    const double inverse = 1.0 / q[b];
    for (int a = 0; a <= nodes.nu; ++a)
      sum += nodes.At(a, b) * (atanU[a] - ratio * std::atan(u[a] * inverse));
  }
  return sum;
}

}  // namespace

bool AddReflectedToGrid(const RoomPatches& patches, const std::vector<double>& exitance,
                        const IndoorGridArea& area, LuxGrid& grid, ProgressSink& progress,
                        int threads, int baseline, int span) {
  const int xCalcs = std::clamp(area.xCalcs, 0, LuxGrid::kSize);
  const int yCalcs = std::clamp(area.yCalcs, 0, LuxGrid::kSize);
  if (patches.Count() == 0 || xCalcs == 0 || yCalcs == 0) return !progress.Cancelled();

  const FaceNodes ceiling = GatherNodes(patches, exitance, RoomFace::Ceiling);
  const FaceNodes y0 = GatherNodes(patches, exitance, RoomFace::WallY0);
  const FaceNodes yl = GatherNodes(patches, exitance, RoomFace::WallYLength);
  const FaceNodes x0 = GatherNodes(patches, exitance, RoomFace::WallX0);
  const FaceNodes xw = GatherNodes(patches, exitance, RoomFace::WallXWidth);
  const int nx = patches.Divisions[0];
  const int ny = patches.Divisions[1];
  const int nz = patches.Divisions[2];
  const double width = patches.Coordinate(0, nx);
  const double length = patches.Coordinate(1, ny);
  // Heights above the work plane; a wall's nodes below it count as on it, so that a patch it
  // cuts gives its upper part and one below it nothing.
  const double c = patches.Coordinate(2, nz) - patches.WorkPlane;
  std::vector<double> heights(static_cast<size_t>(nz + 1));
  for (int b = 0; b <= nz; ++b)
    heights[static_cast<size_t>(b)] = std::max(0.0, patches.Coordinate(2, b) - patches.WorkPlane);
  const double dx = area.Width / xCalcs;
  const double dy = area.Height / yCalcs;
  const double inverseTwoPi = 0.5 / std::numbers::pi;

  if (nx > kMaxAxisDivisions || ny > kMaxAxisDivisions || nz > kMaxAxisDivisions) return false;
  using Nodes = std::array<double, kMaxAxisDivisions + 1>;
  auto rowFn = [&](int j) {
    const double y = 0.5 * dy + j * dy;
    // The scratch of one row, on its thread's stack: the nodes' offsets from the point and the
    // terms that depend on one of the two axes only.
    Nodes v, s2, vOverS2, u, s1, uOverS1, atanU, q, along;
    for (int b = 0; b <= ny; ++b) {
      v[b] = patches.Coordinate(1, b) - y;
      s2[b] = std::sqrt(v[b] * v[b] + c * c);
      vOverS2[b] = v[b] / s2[b];
    }
    float* row = grid.Row(j);
    for (int i = 0; i < xCalcs; ++i) {
      const double x = 0.5 * dx + i * dx;
      double sum = 0.0;
      for (int a = 0; a <= nx; ++a) {
        u[a] = patches.Coordinate(0, a) - x;
        s1[a] = std::sqrt(u[a] * u[a] + c * c);
        uOverS1[a] = u[a] / s1[a];
      }
      // The ceiling, parallel at c above: the corner term is
      // (u / s1 atan(v / s1) + v / s2 atan(u / s2)) / 2 pi.
      for (int b = 0; b <= ny; ++b) {
        const double inverseS2 = 1.0 / s2[b];
        for (int a = 0; a <= nx; ++a) {
          const double g =
              uOverS1[a] * std::atan(v[b] / s1[a]) + vOverS2[b] * std::atan(u[a] * inverseS2);
          sum += ceiling.At(a, b) * g;
        }
      }
      sum += WallSum(y0, u.data(), heights.data(), y, atanU.data(), q.data());
      sum += WallSum(yl, u.data(), heights.data(), length - y, atanU.data(), q.data());
      std::copy(v.begin(), v.begin() + ny + 1, along.begin());
      sum += WallSum(x0, along.data(), heights.data(), x, atanU.data(), q.data());
      sum += WallSum(xw, along.data(), heights.data(), width - x, atanU.data(), q.data());
      row[i] = static_cast<float>(row[i] + sum * inverseTwoPi);
    }
  };
  const double nodes = double(nx + 1) * (ny + 1) + 2.0 * (nx + ny + 2) * (nz + 1);
  return ParallelRows(yCalcs, rowFn, progress, kInterReflectionStage, threads, baseline, span,
                      nodes * xCalcs);
}

double IndirectIlluminance(const RoomPatches& patches, const std::vector<double>& exitance,
                           const std::array<double, 3>& point,
                           const std::array<double, 3>& normal) {
  double sum = 0.0;
  for (int k = 0; k < patches.Count(); ++k) {
    const double b = exitance[static_cast<size_t>(k)];
    if (b == 0.0) continue;
    sum += b * PointFormFactor(point, normal, PatchRectangle(patches, k));
  }
  return sum;
}

}  // namespace veltaro
