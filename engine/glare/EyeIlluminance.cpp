#include "engine/glare/EyeIlluminance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace veltaro {

namespace {

struct Vec {
  double x, y, z;
};
Vec Minus(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Norm(Vec a) {
  return std::sqrt(Dot(a, a));
}

// At most the four corners and one more for each corner a half-plane cuts off.
struct Polygon {
  std::array<Vec, 8> v{};
  int n = 0;
};

// The part of `p` where Dot(q - eye, normal) >= 0 (Sutherland-Hodgman against one plane).
Polygon ClipInFront(const Polygon& p, Vec eye, Vec normal) {
  Polygon out;
  for (int i = 0; i < p.n; ++i) {
    const Vec a = p.v[static_cast<size_t>(i)];
    const Vec b = p.v[static_cast<size_t>((i + 1) % p.n)];
    const double da = Dot(Minus(a, eye), normal);
    const double db = Dot(Minus(b, eye), normal);
    if (da >= 0.0) out.v[static_cast<size_t>(out.n++)] = a;
    if ((da >= 0.0) != (db >= 0.0)) {
      const double t = da / (da - db);
      out.v[static_cast<size_t>(out.n++)] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y),
                                             a.z + t * (b.z - a.z)};
    }
  }
  return out;
}

}  // namespace

double ConfigurationFactorToRectangle(double ex, double ey, double ez, double dirX, double dirY,
                                      double x0, double x1, double y0, double y1, double z) {
  const double len = std::hypot(dirX, dirY);
  if (!(len > 0.0)) return 0.0;
  const Vec eye{ex, ey, ez};
  const Vec normal{dirX / len, dirY / len, 0.0};
  Polygon rect;
  rect.v[0] = {x0, y0, z};
  rect.v[1] = {x1, y0, z};
  rect.v[2] = {x1, y1, z};
  rect.v[3] = {x0, y1, z};
  rect.n = 4;
  const Polygon front = ClipInFront(rect, eye, normal);
  // F = 1 / (2 pi) x sum over the edges of the angle the edge subtends times the component of
  // the normal of the plane through the eye and the edge along the surface's normal.
  double sum = 0.0;
  for (int i = 0; i < front.n; ++i) {
    const Vec a = Minus(front.v[static_cast<size_t>(i)], eye);
    const Vec b = Minus(front.v[static_cast<size_t>((i + 1) % front.n)], eye);
    const Vec c = Cross(a, b);
    const double cn = Norm(c);
    if (!(cn > 0.0)) continue;
    const double angle = std::atan2(cn, Dot(a, b));
    sum += angle * Dot(c, normal) / cn;
  }
  return std::fabs(sum) / (2.0 * std::numbers::pi);
}

double IndirectEyeIlluminance(const RoomExitances& room, double ex, double ey, double ez,
                              double dirX, double dirY) {
  const double toCeiling = ConfigurationFactorToRectangle(ex, ey, ez, dirX, dirY, 0.0, room.width,
                                                          0.0, room.length, room.ceilingHeight);
  const double toFloor = ConfigurationFactorToRectangle(ex, ey, ez, dirX, dirY, 0.0, room.width,
                                                        0.0, room.length, room.floorHeight);
  const double toWalls = std::max(0.0, 1.0 - toCeiling - toFloor);
  return room.ceiling * toCeiling + room.floor * toFloor + room.walls * toWalls;
}

}  // namespace veltaro
