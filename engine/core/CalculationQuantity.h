#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/CalcKind.h"
#include "engine/core/Message.h"

namespace veltaro {

// What a calculation computes at its points; the values are the stored codes. A new quantity is
// a value here, its facing in FacingNormal and its sum in the row kernels (IlluminanceQuantity).
enum class CalculatedQuantity : std::uint8_t {
  HorizontalIlluminance = 0,
  VerticalIlluminance = 1,            // a vertical plane facing AzimuthDeg
  CylindricalIlluminance = 2,         // exact: I sin(eps) / (pi D^2)
  FourWayCylindricalIlluminance = 3,  // the mean of the four vertical planes from AzimuthDeg on
  SemiCylindricalIlluminance = 4,     // facing AzimuthDeg
  HemisphericalIlluminance = 5,
  CameraIlluminance = 6,  // every point's plane faces the camera at (CameraX, CameraY, CameraZ)
};

// The heights of a grid of any quantity but the horizontal one when none is given: a seated eye
// indoors, a pedestrian's face outdoors.
inline constexpr double kIndoorQuantityHeight = 1.2;
inline constexpr double kOutdoorQuantityHeight = 1.5;
// The highest grid a calculation takes, and what is said of a height beyond it.
inline constexpr double kMaxQuantityHeight = 1000.0;
inline constexpr std::string_view kQuantityHeightRefusal =
    "The height of a grid is from 0 to 1000 m.";

// The quantity of one calculation and the height of its grid. Azimuths are degrees in the plan's
// frame, 0 facing +x and 90 facing +y; the camera stands at plan x, y and height z. Height is
// above the floor (indoors) or the ground (outdoors); without one the horizontal grid lies on the
// work plane or the ground, as it always has, and the others at the heights above.
struct CalculationQuantity {
  CalculatedQuantity Kind = CalculatedQuantity::HorizontalIlluminance;
  double AzimuthDeg = 0.0;
  double CameraX = 0.0;
  double CameraY = 0.0;
  double CameraZ = 0.0;
  std::optional<double> Height;
  friend bool operator==(const CalculationQuantity&, const CalculationQuantity&) = default;
};

// Whether it is the horizontal illuminance on the work plane or the ground: today's calculation.
bool IsPlainHorizontal(const CalculationQuantity& q);

// The grid's height above the floor or the ground.
double QuantityPlaneHeight(const CalculationQuantity& q, bool indoor, double workPlaneHeight);

// The unit normal, in the plan's frame (x, y, z up), of the surface at the plan point (x, y) at
// height z; zero where the quantity has no facing, or a camera stands at the point itself.
std::array<double, 3> FacingNormal(const CalculationQuantity& q, double x, double y, double z);

// The quantity as the command line spells it: "horizontal", "vertical:90", "cylindrical",
// "cylindrical-four-way:0", "semicylindrical:180", "hemispherical", "camera:10,-5,8".
std::string QuantitySpelling(const CalculationQuantity& q);

// Its name in titles and legends, with its facing: "Cylindrical Illuminance", "Vertical
// Illuminance facing 90°", "Mean of Four Vertical Illuminances from 0°".
std::string QuantityName(const CalculationQuantity& q);

// The word the diagrams and pages put where they say "Illuminance": that word alone for the
// horizontal illuminance on its usual plane, so that those pictures stay as they were, else the
// quantity ("Cylindrical Illuminance", "Camera-facing Illuminance").
std::string QuantityWord(const CalculationQuantity& q);

// The name with the grid's height, for titles: "Cylindrical Illuminance at 1.2 m".
std::string QuantityTitle(const CalculationQuantity& q, double planeHeight);

// A spelling as QuantitySpelling gives it (the numbers in any decimal form); the height is not
// part of it.
Result<CalculationQuantity> ParseQuantity(std::string_view text);

inline constexpr std::string_view kQuantityNotOffered =
    "The roadway and the building exterior give only their own illuminance.";

inline constexpr std::string_view kQuantityChoices =
    "horizontal, vertical:AZIMUTH, cylindrical, cylindrical-four-way[:AZIMUTH], "
    "semicylindrical:AZIMUTH, hemispherical or camera:X,Y,Z";

// Whether a kind offers the quantity: the roadway and the building exterior keep their own.
bool OffersQuantity(CalcKind kind, CalculatedQuantity quantity);

}  // namespace veltaro
