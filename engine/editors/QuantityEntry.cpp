#include "engine/editors/QuantityEntry.h"

#include <cmath>
#include <optional>

#include "engine/core/DecimalText.h"
#include "engine/editors/CameraFacing.h"

namespace veltaro {

namespace {

std::optional<double> Finite(const std::string& text) {
  const std::optional<double> v = ParseDecimalText(text);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

}  // namespace

QuantityTexts QuantityEntryTexts(const CalculationQuantity& q) {
  QuantityTexts t;
  t.kind = q.Kind;
  t.azimuth = FormatPlainNumber(q.AzimuthDeg, 3);
  t.cameraX = FormatPlainNumber(q.CameraX, 3);
  t.cameraY = FormatPlainNumber(q.CameraY, 3);
  t.cameraZ = FormatPlainNumber(q.CameraZ, 3);
  t.height = q.Height ? FormatPlainNumber(*q.Height, 3) : std::string();
  return t;
}

Result<CalculationQuantity> CheckQuantityEntry(const QuantityTexts& texts) {
  CalculationQuantity q;
  q.Kind = texts.kind;
  if (FacingToolOf(texts.kind) == FacingTool::Azimuth) {
    const std::optional<double> azimuth = Finite(texts.azimuth);
    if (!azimuth) return Message::Error(std::string(kInvalidAzimuth));
    q.AzimuthDeg = *azimuth;
  }
  if (texts.kind == CalculatedQuantity::CameraIlluminance) {
    const std::optional<double> x = Finite(texts.cameraX);
    const std::optional<double> y = Finite(texts.cameraY);
    const std::optional<double> z = Finite(texts.cameraZ);
    if (!x || !y || !z) return Message::Error(std::string(kInvalidCameraPosition));
    q.CameraX = *x;
    q.CameraY = *y;
    q.CameraZ = *z;
  }
  if (!texts.height.empty()) {
    const std::optional<double> h = Finite(texts.height);
    if (!h) return Message::Error(std::string(kInvalidGridHeight));
    if (!(*h >= 0.0) || *h > kMaxQuantityHeight)
      return Message::Error(std::string(kQuantityHeightRefusal));
    q.Height = *h;
  }
  return q;
}

}  // namespace veltaro
