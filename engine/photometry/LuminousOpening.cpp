#include "engine/photometry/LuminousOpening.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veltaro {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr double kMetresPerMillimetre = 0.001;

bool IsEulumdat(const SlotPhotometry& file) {
  return file.Format == "EULUMDAT";
}

LuminousOpening FromEulumdat(const EulumdatHeader& h) {
  LuminousOpening o;
  const double length = std::fabs(static_cast<double>(h.LuminousLength)) * kMetresPerMillimetre;
  const double width = std::fabs(static_cast<double>(h.LuminousWidth)) * kMetresPerMillimetre;
  if (length <= 0.0) return o;
  if (width <= 0.0) {
    // A round area: one mantle, as tall as its sides are on average.
    o.shape = LuminousOpening::Shape::Ellipse;
    o.width = o.length = length;
    double sum = 0.0;
    for (float x : h.LuminousHeights) sum += std::fabs(static_cast<double>(x));
    o.sideHeights.fill(sum / 4.0 * kMetresPerMillimetre);
    return o;
  }
  o.shape = LuminousOpening::Shape::Rectangle;
  o.width = width;
  o.length = length;
  for (size_t k = 0; k < 4; ++k)
    o.sideHeights[k] = std::fabs(static_cast<double>(h.LuminousHeights[k])) * kMetresPerMillimetre;
  return o;
}

LuminousOpening FromLm63(double w, double l, double h) {
  using Shape = LuminousOpening::Shape;
  LuminousOpening o;
  if (w > 0.0 && l > 0.0) {
    o.shape = Shape::Rectangle;
    o.width = w;
    o.length = l;
    // LM-63 knows no rectangle with a negative height; it is read as one without sides.
    o.sideHeights.fill(std::max(h, 0.0));
  } else if (w < 0.0 && l <= 0.0) {
    const double d1 = -w;
    const double d2 = l < 0.0 ? -l : d1;  // older files write a circle as -d 0
    o.width = d1;
    o.length = d2;
    if (h < 0.0) {
      o.shape = Shape::Spheroid;
      o.height = -h;
    } else {
      o.shape = Shape::Ellipse;
      o.sideHeights.fill(h);
    }
  } else if (w == 0.0 && l < 0.0) {
    o.shape = Shape::Ellipse;
    o.width = o.length = -l;
    o.sideHeights.fill(std::max(h, 0.0));
  } else if (w < 0.0 && l > 0.0) {
    o.shape = Shape::HorizontalCylinder;
    o.width = -w;  // the diameter
    o.length = l;  // along the axis
    o.alongLength = true;
  } else if (w > 0.0 && l < 0.0) {
    o.shape = Shape::HorizontalCylinder;
    o.width = -l;
    o.length = w;
    o.alongLength = false;
  }
  return o;
}

}  // namespace

double LuminousOpening::BottomArea() const {
  switch (shape) {
    case Shape::Rectangle:
      return width * length;
    case Shape::Ellipse:
    case Shape::Spheroid:
      return std::numbers::pi / 4.0 * width * length;
    case Shape::HorizontalCylinder:
      return width * length;
    case Shape::None:
      break;
  }
  return 0.0;
}

bool LuminousOpening::HasArea() const {
  if (BottomArea() > 0.0) return true;
  for (double s : sideHeights)
    if (s > 0.0 && (width > 0.0 || length > 0.0)) return true;
  return false;
}

double LuminousOpening::ProjectedArea(double gamma, double C) const {
  const double sg = std::sin(gamma * kRad);
  const double cg = std::cos(gamma * kRad);
  const double cc = std::cos(C * kRad);
  const double sc = std::sin(C * kRad);
  // Components of the direction toward the observer: along C0, along C90, downwards.
  const double u0 = sg * cc;
  const double u90 = sg * sc;
  const double down = cg;
  switch (shape) {
    case Shape::Rectangle: {
      const double bottom = width * length * std::max(down, 0.0);
      // The sides facing C0 and C180 run along the length, those facing C90 and C270 along the
      // width.
      const double sides =
          length * (sideHeights[0] * std::max(u0, 0.0) + sideHeights[2] * std::max(-u0, 0.0)) +
          width * (sideHeights[1] * std::max(u90, 0.0) + sideHeights[3] * std::max(-u90, 0.0));
      return bottom + sides;
    }
    case Shape::Ellipse: {
      const double a = width / 2.0;
      const double b = length / 2.0;
      const double bottom = std::numbers::pi * a * b * std::max(down, 0.0);
      // The mantle shows its height times the ellipse's extent across the horizontal direction.
      const double across = 2.0 * std::sqrt(a * a * sc * sc + b * b * cc * cc);
      return bottom + sideHeights[0] * across * std::fabs(sg);
    }
    case Shape::Spheroid: {
      const double a = width / 2.0;
      const double b = length / 2.0;
      const double c = height / 2.0;
      return std::numbers::pi * std::sqrt(b * b * c * c * u0 * u0 + a * a * c * c * u90 * u90 +
                                          a * a * b * b * down * down);
    }
    case Shape::HorizontalCylinder: {
      const double along = alongLength ? u90 : u0;
      const double across = std::sqrt(std::max(0.0, 1.0 - along * along));
      return width * length * across + std::numbers::pi / 4.0 * width * width * std::fabs(along);
    }
    case Shape::None:
      break;
  }
  return 0.0;
}

LuminousOpening LuminousOpeningOf(const SlotPhotometry& file) {
  if (IsEulumdat(file)) return FromEulumdat(file.Eulumdat);
  return FromLm63(file.Width, file.Length, file.Height);
}

}  // namespace veltaro
