#pragma once

#include <string>
#include <string_view>

#include "engine/core/CalcKind.h"
#include "engine/core/CalculationQuantity.h"
#include "engine/core/Message.h"

namespace veltaro {

// The fields of the configuration dialog that choose a kind's quantity: the quantity, the
// azimuth of its facing, the camera's place and the grid's height (empty: the default height).
struct QuantityTexts {
  CalculatedQuantity kind = CalculatedQuantity::HorizontalIlluminance;
  std::string azimuth;
  std::string cameraX;
  std::string cameraY;
  std::string cameraZ;
  std::string height;
};

inline constexpr std::string_view kInvalidAzimuth = "Invalid azimuth";
inline constexpr std::string_view kInvalidCameraPosition = "Invalid camera position";
inline constexpr std::string_view kInvalidGridHeight = "Invalid grid height";

// The fields as the dialog shows a stored quantity.
QuantityTexts QuantityEntryTexts(const CalculationQuantity& q);

// The quantity the fields give, checking only the fields the quantity uses, in the order the
// dialog shows them: "Invalid azimuth", "Invalid camera position", "Invalid grid height" (the
// height must be a number from 0 to 1000 m, or empty).
Result<CalculationQuantity> CheckQuantityEntry(const QuantityTexts& texts);

}  // namespace veltaro
