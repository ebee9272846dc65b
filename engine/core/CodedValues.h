#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace veltaro {

// The coded choices of a project. Files store each as its integer code, in 8 bits; a code that no
// enumerator names (from a hand-edited file) is kept as it is and read as the callers say.

enum class OutdoorType : std::uint8_t {
  SportsField = 0,
  Roadway = 1,
  CustomArea = 2,
  BuildingExterior = 3,
};

enum class SportsType : std::uint8_t {
  Tennis = 0,
  Volleyball = 1,
  FootballTrack = 2,
  Basketball = 3,
  Football = 4,
};
inline constexpr int kSportsTypeCount = 5;

enum class RoadwayArrangement : std::uint8_t {
  SingleSide = 0,
  Opposite = 1,
  Stagger = 2,
  DoubleArm = 3,
  CrossRoad = 4,
};

// How the printed iso-lux diagram marks a luminaire (IsoLLumType).
enum class LuminaireMarker : std::uint8_t {
  HorizontalRectangles = 0,
  VerticalRectangles = 1,
  Squares = 2,
  Circles = 3,
};

// The three choices of the dialogs for the iso-lux contours: lines, shading (IsoLShade) or grey
// scale (IsoLGrey).
enum class IsoLuxStyle : std::uint8_t { Lines, Shading, GreyScale };

// The choice the dialogs show for the two stored flags; a file that sets both shows grey scale,
// which the diagram draws then too.
constexpr IsoLuxStyle IsoLuxStyleOf(bool isoLShade, bool isoLGrey) {
  return isoLGrey ? IsoLuxStyle::GreyScale : isoLShade ? IsoLuxStyle::Shading : IsoLuxStyle::Lines;
}

// How an indoor calculation adds the light reflected by the room's surfaces
// (InterReflectionModel): the zonal cavity method, or radiosity over patches of the room.
enum class InterReflectionModel : std::uint8_t { ZonalCavity = 0, Radiosity = 1 };

// The stored code of a coded value.
template <class Coded>
constexpr int Code(Coded value) {
  return static_cast<int>(value);
}

// The coded value of a stored code; the low 8 bits are kept, as the files keep them.
template <class Coded>
constexpr Coded FromCode(int code) {
  return static_cast<Coded>(static_cast<std::uint8_t>(code & 0xFF));
}

// What a stored code that names no value is taken for, so that a switch over the value can name
// every value and a new one is a compile warning: an unknown outdoor type is the custom area, an
// unknown sport tennis, an unknown luminaire mark the horizontal rectangle.
constexpr OutdoorType KnownOutdoorType(OutdoorType type) {
  return Code(type) <= Code(OutdoorType::BuildingExterior) ? type : OutdoorType::CustomArea;
}
constexpr SportsType KnownSportsType(SportsType sport) {
  return Code(sport) < kSportsTypeCount ? sport : SportsType::Tennis;
}
constexpr LuminaireMarker KnownMarker(LuminaireMarker marker) {
  return Code(marker) <= Code(LuminaireMarker::Circles) ? marker
                                                        : LuminaireMarker::HorizontalRectangles;
}

// The names the dialogs give the choices, by code.
inline constexpr std::array<std::string_view, 4> kOutdoorTypeNames{
    "Sports Field", "Roadway", "Custom Horizontal Area", "Building Exterior"};
inline constexpr std::array<std::string_view, kSportsTypeCount> kSportsTypeNames{
    "Tennis", "Volleyball", "Football + Running Track", "Basketball", "Football"};
inline constexpr std::array<std::string_view, 5> kRoadwayArrangementNames{
    "Single Side", "Opposite", "Stagger", "Double Arm", "Cross Road"};

// The name of a coded value, empty for a code no enumerator names.
template <class Coded, size_t N>
constexpr std::string_view NameOf(Coded value, const std::array<std::string_view, N>& names) {
  const auto code = static_cast<size_t>(Code(value));
  return code < N ? names[code] : std::string_view();
}

}  // namespace veltaro
