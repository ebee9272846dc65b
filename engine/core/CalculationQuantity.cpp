#include "engine/core/CalculationQuantity.h"

#include <cmath>
#include <vector>

#include "engine/core/DecimalText.h"
#include "engine/photometry/Conventions.h"

namespace veltaro {

namespace {

// The numbers after "name:", separated by commas; nullopt unless there are exactly `count`.
std::optional<std::vector<double>> Numbers(std::string_view text, size_t count) {
  std::vector<double> values;
  while (true) {
    const size_t comma = text.find(',');
    const std::optional<double> v = ParseDecimalText(text.substr(0, comma));
    if (!v || !std::isfinite(*v)) return std::nullopt;
    values.push_back(*v);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (values.size() != count) return std::nullopt;
  return values;
}

std::string Degrees(double deg) {
  return FormatPlainNumber(deg, 3);
}

}  // namespace

bool IsPlainHorizontal(const CalculationQuantity& q) {
  return q.Kind == QuantityKind::Horizontal && !q.Height;
}

double QuantityPlaneHeight(const CalculationQuantity& q, bool indoor, double workPlaneHeight) {
  if (q.Height) return *q.Height;
  if (q.Kind == QuantityKind::Horizontal) return indoor ? workPlaneHeight : 0.0;
  return indoor ? kIndoorQuantityHeight : kOutdoorQuantityHeight;
}

IlluminanceQuantity KernelQuantity(QuantityKind kind) {
  switch (kind) {
    case QuantityKind::Horizontal:
      return IlluminanceQuantity::Horizontal;
    case QuantityKind::Vertical:
    case QuantityKind::Camera:
      return IlluminanceQuantity::Facing;
    case QuantityKind::Cylindrical:
      return IlluminanceQuantity::Cylindrical;
    case QuantityKind::CylindricalFourWay:
      return IlluminanceQuantity::CylindricalFourWay;
    case QuantityKind::SemiCylindrical:
      return IlluminanceQuantity::SemiCylindrical;
    case QuantityKind::Hemispherical:
      return IlluminanceQuantity::Hemispherical;
  }
  return IlluminanceQuantity::Horizontal;
}

std::array<double, 3> FacingNormal(const CalculationQuantity& q, double x, double y, double z) {
  switch (q.Kind) {
    case QuantityKind::Vertical:
    case QuantityKind::CylindricalFourWay:
    case QuantityKind::SemiCylindrical: {
      const double a = q.AzimuthDeg * units::kRadiansPerDegree;
      return {std::cos(a), std::sin(a), 0.0};
    }
    case QuantityKind::Camera: {
      const double dx = q.CameraX - x, dy = q.CameraY - y, dz = q.CameraZ - z;
      const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
      if (!(d > 0.0)) return {0.0, 0.0, 0.0};
      return {dx / d, dy / d, dz / d};
    }
    default:
      return {0.0, 0.0, 0.0};
  }
}

std::string QuantitySpelling(const CalculationQuantity& q) {
  switch (q.Kind) {
    case QuantityKind::Horizontal:
      return "horizontal";
    case QuantityKind::Vertical:
      return "vertical:" + Degrees(q.AzimuthDeg);
    case QuantityKind::Cylindrical:
      return "cylindrical";
    case QuantityKind::CylindricalFourWay:
      return "cylindrical-four-way:" + Degrees(q.AzimuthDeg);
    case QuantityKind::SemiCylindrical:
      return "semicylindrical:" + Degrees(q.AzimuthDeg);
    case QuantityKind::Hemispherical:
      return "hemispherical";
    case QuantityKind::Camera:
      return "camera:" + FormatPlainNumber(q.CameraX) + "," + FormatPlainNumber(q.CameraY) + "," +
             FormatPlainNumber(q.CameraZ);
  }
  return "horizontal";
}

std::string QuantityName(const CalculationQuantity& q) {
  const std::string facing = " facing " + Degrees(q.AzimuthDeg) + "\u00b0";
  switch (q.Kind) {
    case QuantityKind::Horizontal:
      return "Horizontal Illuminance";
    case QuantityKind::Vertical:
      return "Vertical Illuminance" + facing;
    case QuantityKind::Cylindrical:
      return "Cylindrical Illuminance";
    case QuantityKind::CylindricalFourWay:
      return "Mean of Four Vertical Illuminances from " + Degrees(q.AzimuthDeg) + "\u00b0";
    case QuantityKind::SemiCylindrical:
      return "Semi-cylindrical Illuminance" + facing;
    case QuantityKind::Hemispherical:
      return "Hemispherical Illuminance";
    case QuantityKind::Camera:
      return "Illuminance facing the Camera at (" + FormatPlainNumber(q.CameraX) + " m, " +
             FormatPlainNumber(q.CameraY) + " m, " + FormatPlainNumber(q.CameraZ) + " m)";
  }
  return "Horizontal Illuminance";
}

std::string QuantityWord(const CalculationQuantity& q) {
  if (IsPlainHorizontal(q)) return "Illuminance";
  switch (q.Kind) {
    case QuantityKind::Vertical:
      return "Vertical Illuminance";
    case QuantityKind::Cylindrical:
      return "Cylindrical Illuminance";
    case QuantityKind::CylindricalFourWay:
      return "Four-way Cylindrical Illuminance";
    case QuantityKind::SemiCylindrical:
      return "Semi-cylindrical Illuminance";
    case QuantityKind::Hemispherical:
      return "Hemispherical Illuminance";
    case QuantityKind::Camera:
      return "Camera-facing Illuminance";
    default:
      return "Horizontal Illuminance";
  }
}

std::string QuantityTitle(const CalculationQuantity& q, double planeHeight) {
  return QuantityName(q) + " at " + FormatPlainNumber(planeHeight, 3) + " m";
}

Result<CalculationQuantity> ParseQuantity(std::string_view text) {
  const size_t colon = text.find(':');
  const std::string_view name = text.substr(0, colon);
  const bool hasArgs = colon != std::string_view::npos;
  const std::string_view args = hasArgs ? text.substr(colon + 1) : std::string_view{};
  const auto refused = [&] {
    return Message::Error("Unknown quantity \"" + std::string(text) + "\": give " +
                          std::string(kQuantityChoices) + ".");
  };
  CalculationQuantity q;
  const auto plain = [&](QuantityKind kind) -> Result<CalculationQuantity> {
    if (hasArgs) return refused();
    q.Kind = kind;
    return q;
  };
  const auto facing = [&](QuantityKind kind, bool optional) -> Result<CalculationQuantity> {
    q.Kind = kind;
    if (!hasArgs && optional) return q;
    const auto azimuth = Numbers(args, 1);
    if (!hasArgs || !azimuth) return refused();
    q.AzimuthDeg = (*azimuth)[0];
    return q;
  };
  if (name == "horizontal") return plain(QuantityKind::Horizontal);
  if (name == "cylindrical") return plain(QuantityKind::Cylindrical);
  if (name == "hemispherical") return plain(QuantityKind::Hemispherical);
  if (name == "vertical") return facing(QuantityKind::Vertical, false);
  if (name == "semicylindrical") return facing(QuantityKind::SemiCylindrical, false);
  if (name == "cylindrical-four-way") return facing(QuantityKind::CylindricalFourWay, true);
  if (name == "camera") {
    const auto at = Numbers(args, 3);
    if (!hasArgs || !at) return refused();
    q.Kind = QuantityKind::Camera;
    q.CameraX = (*at)[0];
    q.CameraY = (*at)[1];
    q.CameraZ = (*at)[2];
    return q;
  }
  return refused();
}

}  // namespace veltaro
