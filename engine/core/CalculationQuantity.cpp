#include "engine/core/CalculationQuantity.h"

#include <cmath>
#include <vector>

#include <numbers>
#include "engine/core/DecimalText.h"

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
  return q.Kind == CalculatedQuantity::HorizontalIlluminance && !q.Height;
}

double QuantityPlaneHeight(const CalculationQuantity& q, bool indoor, double workPlaneHeight) {
  if (q.Height) return *q.Height;
  if (q.Kind == CalculatedQuantity::HorizontalIlluminance) return indoor ? workPlaneHeight : 0.0;
  return indoor ? kIndoorQuantityHeight : kOutdoorQuantityHeight;
}

std::array<double, 3> FacingNormal(const CalculationQuantity& q, double x, double y, double z) {
  switch (q.Kind) {
    case CalculatedQuantity::VerticalIlluminance:
    case CalculatedQuantity::FourWayCylindricalIlluminance:
    case CalculatedQuantity::SemiCylindricalIlluminance: {
      const double a = q.AzimuthDeg * (std::numbers::pi / 180.0);
      return {std::cos(a), std::sin(a), 0.0};
    }
    case CalculatedQuantity::CameraIlluminance: {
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
    case CalculatedQuantity::HorizontalIlluminance:
      return "horizontal";
    case CalculatedQuantity::VerticalIlluminance:
      return "vertical:" + Degrees(q.AzimuthDeg);
    case CalculatedQuantity::CylindricalIlluminance:
      return "cylindrical";
    case CalculatedQuantity::FourWayCylindricalIlluminance:
      return "cylindrical-four-way:" + Degrees(q.AzimuthDeg);
    case CalculatedQuantity::SemiCylindricalIlluminance:
      return "semicylindrical:" + Degrees(q.AzimuthDeg);
    case CalculatedQuantity::HemisphericalIlluminance:
      return "hemispherical";
    case CalculatedQuantity::CameraIlluminance:
      return "camera:" + FormatPlainNumber(q.CameraX) + "," + FormatPlainNumber(q.CameraY) + "," +
             FormatPlainNumber(q.CameraZ);
  }
  return "horizontal";
}

std::string QuantityName(const CalculationQuantity& q) {
  const std::string facing = " facing " + Degrees(q.AzimuthDeg) + "\u00b0";
  switch (q.Kind) {
    case CalculatedQuantity::HorizontalIlluminance:
      return "Horizontal Illuminance";
    case CalculatedQuantity::VerticalIlluminance:
      return "Vertical Illuminance" + facing;
    case CalculatedQuantity::CylindricalIlluminance:
      return "Cylindrical Illuminance";
    case CalculatedQuantity::FourWayCylindricalIlluminance:
      return "Mean of Four Vertical Illuminances from " + Degrees(q.AzimuthDeg) + "\u00b0";
    case CalculatedQuantity::SemiCylindricalIlluminance:
      return "Semi-cylindrical Illuminance" + facing;
    case CalculatedQuantity::HemisphericalIlluminance:
      return "Hemispherical Illuminance";
    case CalculatedQuantity::CameraIlluminance:
      return "Illuminance facing the Camera at (" + FormatPlainNumber(q.CameraX) + " m, " +
             FormatPlainNumber(q.CameraY) + " m, " + FormatPlainNumber(q.CameraZ) + " m)";
  }
  return "Horizontal Illuminance";
}

std::string QuantityWord(const CalculationQuantity& q) {
  if (IsPlainHorizontal(q)) return "Illuminance";
  switch (q.Kind) {
    case CalculatedQuantity::VerticalIlluminance:
      return "Vertical Illuminance";
    case CalculatedQuantity::CylindricalIlluminance:
      return "Cylindrical Illuminance";
    case CalculatedQuantity::FourWayCylindricalIlluminance:
      return "Four-way Cylindrical Illuminance";
    case CalculatedQuantity::SemiCylindricalIlluminance:
      return "Semi-cylindrical Illuminance";
    case CalculatedQuantity::HemisphericalIlluminance:
      return "Hemispherical Illuminance";
    case CalculatedQuantity::CameraIlluminance:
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
  const auto plain = [&](CalculatedQuantity kind) -> Result<CalculationQuantity> {
    if (hasArgs) return refused();
    q.Kind = kind;
    return q;
  };
  const auto facing = [&](CalculatedQuantity kind, bool optional) -> Result<CalculationQuantity> {
    q.Kind = kind;
    if (!hasArgs && optional) return q;
    const auto azimuth = Numbers(args, 1);
    if (!hasArgs || !azimuth) return refused();
    q.AzimuthDeg = (*azimuth)[0];
    return q;
  };
  if (name == "horizontal") return plain(CalculatedQuantity::HorizontalIlluminance);
  if (name == "cylindrical") return plain(CalculatedQuantity::CylindricalIlluminance);
  if (name == "hemispherical") return plain(CalculatedQuantity::HemisphericalIlluminance);
  if (name == "vertical") return facing(CalculatedQuantity::VerticalIlluminance, false);
  if (name == "semicylindrical")
    return facing(CalculatedQuantity::SemiCylindricalIlluminance, false);
  if (name == "cylindrical-four-way")
    return facing(CalculatedQuantity::FourWayCylindricalIlluminance, true);
  if (name == "camera") {
    const auto at = Numbers(args, 3);
    if (!hasArgs || !at) return refused();
    q.Kind = CalculatedQuantity::CameraIlluminance;
    q.CameraX = (*at)[0];
    q.CameraY = (*at)[1];
    q.CameraZ = (*at)[2];
    return q;
  }
  return refused();
}

bool OffersQuantity(CalcKind kind, CalculatedQuantity quantity) {
  return quantity == CalculatedQuantity::HorizontalIlluminance ||
         (kind != CalcKind::Roadway && kind != CalcKind::BuildingExterior);
}

}  // namespace veltaro
