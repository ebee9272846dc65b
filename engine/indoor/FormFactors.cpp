#include "engine/indoor/FormFactors.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/core/ParallelRows.h"
#include "engine/core/Progress.h"

namespace veltaro {

namespace {

// The term of the contour integral for two parallel edges whose ends are u apart along them and
// whose lines are d apart: a second antiderivative of ln sqrt(u^2 + d^2) in u. Terms of it that
// are constant or polynomial in u cancel over the closed contours and are left out.
double EdgeTerm(double u, double d) {
  const double s = u * u + d * d;
  if (s == 0.0) return 0.0;
  double v = 0.25 * (u * u - d * d) * std::log(s);
  if (d > 0.0) v += d * u * std::atan(u / d);
  return v;
}

// The Levi-Civita symbol of three distinct axes.
int Permutation(int i, int j, int k) {
  return ((i + 1) % 3 == j && (j + 1) % 3 == k) ? 1 : (i == j || j == k || i == k) ? 0 : -1;
}

// The sum over the pairs of parallel edges of p and q, each edge taken in the sense that runs
// anticlockwise about its rectangle's normal. term(a, du, d1, d2) is EdgeTerm for edges along
// axis a whose ends differ by du and whose lines are d1 and d2 apart along the two other axes
// (in rising order). Coordinates may be lattice nodes or metres.
template <class Coordinate, class Term>
double ContourSum(int np, int sp, const std::array<Coordinate, 3>& pLow,
                  const std::array<Coordinate, 3>& pHigh, int nq, int sq,
                  const std::array<Coordinate, 3>& qLow, const std::array<Coordinate, 3>& qHigh,
                  const Term& term) {
  double sum = 0.0;
  for (int a = 0; a < 3; ++a) {
    if (a == np || a == nq) continue;
    const int bp = 3 - a - np;
    const int bq = 3 - a - nq;
    const int c1 = a == 0 ? 1 : 0;
    const int c2 = a == 2 ? 1 : 2;
    const int signP = sp * Permutation(np, bp, a);
    const int signQ = sq * Permutation(nq, bq, a);
    for (int ep = 0; ep < 2; ++ep) {
      std::array<Coordinate, 3> pe = pLow;
      pe[bp] = ep ? pHigh[bp] : pLow[bp];
      const int tp = ep ? signP : -signP;
      for (int eq = 0; eq < 2; ++eq) {
        std::array<Coordinate, 3> qe = qLow;
        qe[bq] = eq ? qHigh[bq] : qLow[bq];
        const int tq = eq ? signQ : -signQ;
        const Coordinate d1 = pe[c1] - qe[c1];
        const Coordinate d2 = pe[c2] - qe[c2];
        const double integral =
            term(a, pHigh[a] - qLow[a], d1, d2) - term(a, pHigh[a] - qHigh[a], d1, d2) -
            term(a, pLow[a] - qLow[a], d1, d2) + term(a, pLow[a] - qHigh[a], d1, d2);
        sum += tp * tq * integral;
      }
    }
  }
  return sum / (2.0 * std::numbers::pi);
}

bool Coplanar(const AxisRectangle& p, const AxisRectangle& q) {
  return p.NormalAxis == q.NormalAxis && p.Low[p.NormalAxis] == q.Low[q.NormalAxis];
}

double AreaOf(const AxisRectangle& r) {
  double area = 1.0;
  for (int a = 0; a < 3; ++a)
    if (a != r.NormalAxis) area *= r.High[a] - r.Low[a];
  return area;
}

using Vec = std::array<double, 3>;

Vec Minus(const Vec& a, const Vec& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double Dot(const Vec& a, const Vec& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec Cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace

double ExchangeArea(const AxisRectangle& p, const AxisRectangle& q) {
  if (Coplanar(p, q)) return 0.0;
  const auto term = [](int, double du, double d1, double d2) {
    return EdgeTerm(du, std::sqrt(d1 * d1 + d2 * d2));
  };
  return ContourSum(p.NormalAxis, p.NormalSign, p.Low, p.High, q.NormalAxis, q.NormalSign, q.Low,
                    q.High, term);
}

double RectangleFormFactor(const AxisRectangle& p, const AxisRectangle& q) {
  const double area = AreaOf(p);
  return area > 0.0 ? ExchangeArea(p, q) / area : 0.0;
}

AxisRectangle PatchRectangle(const RoomPatches& patches, int index) {
  const RoomPatch& patch = patches.Patches[static_cast<size_t>(index)];
  AxisRectangle r;
  r.NormalAxis = patch.NormalAxis;
  r.NormalSign = patch.NormalSign;
  for (int a = 0; a < 3; ++a) {
    r.Low[a] = patches.Coordinate(a, patch.Low[a]);
    r.High[a] = patches.Coordinate(a, patch.High[a]);
  }
  return r;
}

double PointFormFactor(const Vec& point, const Vec& normal, const AxisRectangle& r) {
  const int n = r.NormalAxis;
  const int u = n == 0 ? 1 : 0;
  const int v = n == 2 ? 1 : 2;
  Vec corners[4];
  for (int k = 0; k < 4; ++k) {
    corners[k][n] = r.Low[n];
    corners[k][u] = (k == 1 || k == 2) ? r.High[u] : r.Low[u];
    corners[k][v] = (k >= 2) ? r.High[v] : r.Low[v];
  }
  // Clipped to the half space in front of the point: a quadrilateral cut by a plane keeps at
  // most five corners. The plane lies a micrometre in front, so that a point on a face (its
  // coordinate rounded from single precision, say) does not see that face.
  constexpr double kOnSurface = 1e-6;
  Vec clipped[8];
  int count = 0;
  for (int k = 0; k < 4; ++k) {
    const Vec a = Minus(corners[k], point);
    const Vec b = Minus(corners[(k + 1) % 4], point);
    const double da = Dot(a, normal) - kOnSurface;
    const double db = Dot(b, normal) - kOnSurface;
    if (da > 0.0) clipped[count++] = a;
    if ((da > 0.0) != (db > 0.0)) {
      const double t = da / (da - db);
      clipped[count++] = {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]),
                          a[2] + t * (b[2] - a[2])};
    }
  }
  if (count < 3) return 0.0;
  double sum = 0.0;
  for (int k = 0; k < count; ++k) {
    const Vec& a = clipped[k];
    const Vec& b = clipped[(k + 1) % count];
    const Vec c = Cross(a, b);
    const double length = std::sqrt(Dot(c, c));
    if (!(length > 0.0)) continue;
    sum += std::atan2(length, Dot(a, b)) * Dot(c, normal) / length;
  }
  return std::fabs(sum) / (2.0 * std::numbers::pi);
}

std::vector<float> PatchFormFactors(const RoomPatches& patches, int threads) {
  const int count = patches.Count();
  std::vector<float> f(static_cast<size_t>(count) * static_cast<size_t>(count), 0.0f);
  if (count == 0) return f;
  // EdgeTerm over the lattice, one table per axis of the edges, indexed by the node offsets
  // along that axis and along the other two (in rising order); the term is even in each.
  std::array<std::vector<double>, 3> tables;
  std::array<std::array<int, 3>, 3> sizes{};
  for (int a = 0; a < 3; ++a) {
    const int c1 = a == 0 ? 1 : 0;
    const int c2 = a == 2 ? 1 : 2;
    sizes[a] = {patches.Divisions[a] + 1, patches.Divisions[c1] + 1, patches.Divisions[c2] + 1};
    tables[a].resize(static_cast<size_t>(sizes[a][0]) * sizes[a][1] * sizes[a][2]);
    size_t k = 0;
    for (int m = 0; m < sizes[a][0]; ++m)
      for (int n1 = 0; n1 < sizes[a][1]; ++n1)
        for (int n2 = 0; n2 < sizes[a][2]; ++n2) {
          const double d1 = n1 * patches.Step[c1];
          const double d2 = n2 * patches.Step[c2];
          tables[a][k++] = EdgeTerm(m * patches.Step[a], std::sqrt(d1 * d1 + d2 * d2));
        }
  }
  const auto term = [&](int a, int du, int d1, int d2) {
    const auto& s = sizes[a];
    return tables[a]
                 [(static_cast<size_t>(std::abs(du)) * s[1] + std::abs(d1)) * s[2] + std::abs(d2)];
  };
  auto rowFn = [&](int i) {
    const RoomPatch& p = patches.Patches[static_cast<size_t>(i)];
    float* row = f.data() + static_cast<size_t>(i) * static_cast<size_t>(count);
    for (int j = 0; j < count; ++j) {
      const RoomPatch& q = patches.Patches[static_cast<size_t>(j)];
      if (q.Face == p.Face) continue;
      const double g = ContourSum(p.NormalAxis, p.NormalSign, p.Low, p.High, q.NormalAxis,
                                  q.NormalSign, q.Low, q.High, term);
      row[j] = static_cast<float>(g / p.Area);
    }
  };
  NoProgress quiet;
  ParallelRows(count, rowFn, quiet, "", threads, 0, 100, double(count) * 20.0);
  return f;
}

}  // namespace veltaro
