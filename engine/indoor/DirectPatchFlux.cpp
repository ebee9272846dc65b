#include "engine/indoor/DirectPatchFlux.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ParallelRows.h"
#include "engine/core/Progress.h"
#include "engine/photometry/AngleTable.h"
#include "engine/photometry/PointIlluminance.h"

namespace veltaro {

using units::kDegreesPerRadian;
using units::kRadiansPerDegree;

namespace {

using Vec = std::array<double, 3>;

constexpr double kInside = 0.005;       // metres
constexpr double kMaxPartAngle = 0.01;  // steradians
constexpr int kMaxDepth = 16;

double Dot(const Vec& a, const Vec& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
double Length(const Vec& a) {
  return std::sqrt(Dot(a, a));
}

// The solid angle of the triangle (a, b, c) seen from the origin (Van Oosterom and Strackee).
double TriangleSolidAngle(const Vec& a, const Vec& b, const Vec& c) {
  const double la = Length(a), lb = Length(b), lc = Length(c);
  const Vec bc{b[1] * c[2] - b[2] * c[1], b[2] * c[0] - b[0] * c[2], b[0] * c[1] - b[1] * c[0]};
  const double numerator = std::fabs(Dot(a, bc));
  const double denominator = la * lb * lc + Dot(a, b) * lc + Dot(a, c) * lb + Dot(b, c) * la;
  return 2.0 * std::atan2(numerator, denominator);
}

struct Part {
  int normalAxis;
  double plane;   // relative to the source
  double u0, u1;  // along the first in-plane axis, relative
  double v0, v1;
  int u, v;  // the two in-plane axes
};

Vec Corner(const Part& p, double cu, double cv) {
  Vec c{};
  c[p.normalAxis] = p.plane;
  c[p.u] = cu;
  c[p.v] = cv;
  return c;
}

template <class IntensityFn>
double PartFlux(const Part& p, int depth, const IntensityFn& intensity) {
  const std::array<Vec, 4> corners{Corner(p, p.u0, p.v0), Corner(p, p.u1, p.v0),
                                   Corner(p, p.u1, p.v1), Corner(p, p.u0, p.v1)};
  const double omega = RectangleSolidAngle(corners);
  if (!(omega > 0.0)) return 0.0;
  if (omega <= kMaxPartAngle || depth >= kMaxDepth) {
    const Vec centre = Corner(p, 0.5 * (p.u0 + p.u1), 0.5 * (p.v0 + p.v1));
    return omega * intensity(centre);
  }
  const double um = 0.5 * (p.u0 + p.u1);
  const double vm = 0.5 * (p.v0 + p.v1);
  Part q = p;
  double sum = 0.0;
  q.u0 = p.u0, q.u1 = um, q.v0 = p.v0, q.v1 = vm;
  sum += PartFlux(q, depth + 1, intensity);
  q.u0 = um, q.u1 = p.u1;
  sum += PartFlux(q, depth + 1, intensity);
  q.v0 = vm, q.v1 = p.v1;
  sum += PartFlux(q, depth + 1, intensity);
  q.u0 = p.u0, q.u1 = um;
  sum += PartFlux(q, depth + 1, intensity);
  return sum;
}

}  // namespace

double RectangleSolidAngle(const std::array<Vec, 4>& c) {
  return TriangleSolidAngle(c[0], c[1], c[2]) + TriangleSolidAngle(c[0], c[2], c[3]);
}

double IntensityToward(const SlotPhotometry& slot, const LuminairePlacement& lum, double dx,
                       double dy, double dz, const IlluminanceOptions& options) {
  if (!TablesUsable(slot)) return 0.0;
  // The point formulas take the offset toward the top of the plan, against the plan's y.
  const double X = dx;
  const double Y = -dy;
  const double r = std::sqrt(X * X + Y * Y);
  const double down = -dz;
  double intensity = 0.0;
  if (slot.IsTypeB) {
    const double psi =
        TypeBPlanAngle(X, Y) + static_cast<double>(lum.Orientation) * kRadiansPerDegree;
    const double a = r * std::cos(psi);
    const double b = r * std::sin(psi);
    const double V = std::atan2(b, down) * kDegreesPerRadian;
    const double H = std::atan2(a, std::sqrt(b * b + down * down)) * kDegreesPerRadian;
    intensity = TypeBIntensity(slot, H, V);
  } else {
    const double gamma = (X == 0.0 && Y == 0.0) ? (down >= 0.0 ? 0.0 : 180.0)
                                                : std::atan2(r, down) * kDegreesPerRadian;
    double C = 0.0;
    if (slot.Symmetry != 1) {
      C = PlanDirection(X, Y) + static_cast<double>(lum.Orientation);
      if (!options.CIEOrient) C -= 90.0;
    }
    intensity = TypeCIntensity(slot, gamma, C);
  }
  return intensity * options.MaintainanceFactor * static_cast<double>(slot.LumenScale);
}

std::array<double, 3> SourceInsideRoom(const RoomPatches& patches, std::array<double, 3> p) {
  for (int a = 0; a < 3; ++a) {
    const double low = patches.Coordinate(a, 0);
    const double high = patches.Coordinate(a, patches.Divisions[a]);
    const double margin = std::min(kInside, 0.25 * (high - low));
    p[a] = std::clamp(p[a], low + margin, high - margin);
  }
  return p;
}

std::vector<double> DirectPatchFlux(const RoomPatches& patches,
                                    std::span<const PatchLightSource> sources,
                                    const IlluminanceOptions& options, int threads) {
  const int count = patches.Count();
  std::vector<double> flux(static_cast<size_t>(count), 0.0);
  if (count == 0) return flux;

  // Every part source with its position in the box and its weight.
  struct Emitter {
    const SlotPhotometry* slot;
    const LuminairePlacement* lum;
    Vec position;
    double weight;
  };
  std::vector<Emitter> emitters;
  const double workPlane = patches.Origin[2];
  for (const PatchLightSource& s : sources) {
    if (!s.Slot || !TablesUsable(*s.Slot)) continue;
    const LuminairePlacement& p = s.Placement;
    if (!(p.MountingHeight - workPlane > 0.0)) continue;
    const IndoorSplit& split = s.Split;
    const double w = split.weight;
    auto add = [&](double ox, double oy) {
      emitters.push_back({s.Slot, &s.Placement,
                          SourceInsideRoom(patches, {p.x + ox, p.y + oy, p.MountingHeight}), w});
    };
    if (split.sources == 4) {
      add(-split.dX, -split.dY);
      add(-split.dX, split.dY);
      add(split.dX, -split.dY);
      add(split.dX, split.dY);
    } else if (split.sources == 2) {
      add(-split.dX, -split.dY);
      add(split.dX, split.dY);
    } else {
      add(0.0, 0.0);
    }
  }

  auto patchFn = [&](int i) {
    const RoomPatch& patch = patches.Patches[static_cast<size_t>(i)];
    const int n = patch.NormalAxis;
    const int u = n == 0 ? 1 : 0;
    const int v = n == 2 ? 1 : 2;
    double sum = 0.0;
    for (const Emitter& e : emitters) {
      Part part;
      part.normalAxis = n;
      part.u = u;
      part.v = v;
      part.plane = patches.Coordinate(n, patch.Low[n]) - e.position[n];
      part.u0 = patches.Coordinate(u, patch.Low[u]) - e.position[u];
      part.u1 = patches.Coordinate(u, patch.High[u]) - e.position[u];
      part.v0 = patches.Coordinate(v, patch.Low[v]) - e.position[v];
      part.v1 = patches.Coordinate(v, patch.High[v]) - e.position[v];
      const auto intensity = [&](const Vec& d) {
        return IntensityToward(*e.slot, *e.lum, d[0], d[1], d[2], options);
      };
      sum += e.weight * PartFlux(part, 0, intensity);
    }
    flux[static_cast<size_t>(i)] = sum;
  };
  NoProgress quiet;
  ParallelRows(count, patchFn, quiet, "", threads, 0, 100, double(emitters.size()) * 4.0);
  return flux;
}

}  // namespace veltaro
