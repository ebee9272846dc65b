#include "engine/editors/LuminaireSymbol.h"

#include <cmath>
#include <numbers>

namespace veltaro {

namespace {
int Round(double v) {
  return static_cast<int>(std::nearbyint(v));
}
}  // namespace

LuminaireSymbol MakeLuminaireSymbol(double length, double width, double scale, int px, int py,
                                    double orientationDeg) {
  LuminaireSymbol s;
  s.centre = {px, py};
  const double theta = orientationDeg * std::numbers::pi / 180.0;
  const double c = std::cos(theta);
  const double sn = std::sin(theta);
  if (width > 0.0 && length > 0.0) {
    s.shape = LuminaireSymbol::Shape::Rectangle;
    const double a = length / scale / 2.0;
    const double b = width / scale / 2.0;
    const double uv[4][2] = {{a, b}, {-a, b}, {-a, -b}, {a, -b}};
    for (int i = 0; i < 4; ++i) {
      const double u = uv[i][0];
      const double v = uv[i][1];
      s.corners[static_cast<size_t>(i)] = {px + Round(u * c - v * sn), py + Round(u * sn + v * c)};
    }
  } else if (width < 0.0) {
    s.shape = LuminaireSymbol::Shape::Circle;
    s.radius = std::abs(Round(width / scale / 2.0));
  } else {
    s.shape = LuminaireSymbol::Shape::Dot;
    s.radius = 3;
  }
  s.tickEnd = {px + Round(12.0 * sn), py - Round(12.0 * c)};
  s.labelLeft = orientationDeg > 0.0;
  s.labelX = s.labelLeft ? px - 3 : px + 3;
  return s;
}

}  // namespace veltaro
