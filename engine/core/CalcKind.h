#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/CodedValues.h"

namespace veltaro {

enum class CalcKind {
  IndoorPointByPoint,
  IndoorQuick,
  Tennis,
  Volleyball,
  FootballTrack,
  Basketball,
  Football,
  Roadway,
  CustomArea,
  BuildingExterior,
};

inline constexpr int kCalcKindCount = 10;

enum class CalcFamily {
  Indoor,
  Outdoor,
};

// Everything that is a fact of a calculation kind, in one row: the engine, the printed report, the
// command line and the application all read it here.
struct CalcKindInfo {
  CalcKind kind;
  CalcFamily family;
  int firstSlot;
  int lastSlot;
  std::string_view listPrefix;       // section prefix of its placement list in project files
  std::string_view label;            // names the kind in messages about missing files
  std::string_view caption;          // CalcCaption of its results
  std::string_view commandLineName;  // the word of the command line's --kind and --pages
  int commandLineOrder;              // where the command line lists it, from 0
  int reportOrder;                   // where its page stands in the printed report, from 0
  std::string_view pageTitle;        // its report page's title (for one court)
  std::string_view pageTitleCourts;  // the title for several courts
  std::optional<SportsType> sport;   // the sport of a sports field
};

inline constexpr std::array<CalcKindInfo, kCalcKindCount> kCalcKinds{{
    {CalcKind::IndoorPointByPoint, CalcFamily::Indoor, 1, 4, "PointLums",
     "Indoor Point-by-point Calcs", "Point-by-Point Layout (Indoor)", "point-by-point", 0, 1,
     "Point-by-Point Layout", "Point-by-Point Layout", std::nullopt},
    {CalcKind::IndoorQuick, CalcFamily::Indoor, 5, 5, "QuickLums", "Indoor Quick Calcs",
     "Quick Layout (Indoor)", "quick", 1, 0, "Quick Layout", "Quick Layout", std::nullopt},
    {CalcKind::Tennis, CalcFamily::Outdoor, 6, 9, "TennisLums", "Sports - Tennis",
     "Tennis (Outdoor)", "tennis", 2, 2, "Tennis Court", "Tennis Courts", SportsType::Tennis},
    {CalcKind::Volleyball, CalcFamily::Outdoor, 10, 13, "VBLums", "Sports - Volleyball",
     "Volleyball (Outdoor)", "volleyball", 3, 3, "Volleyball Court", "Volleyball Courts",
     SportsType::Volleyball},
    {CalcKind::FootballTrack, CalcFamily::Outdoor, 14, 17, "FootballTrackLums",
     "Sports - Football + Track", "Football + Running (Outdoor)", "football-track", 6, 6,
     "Football Field + Running Track", "Football Field + Running Track", SportsType::FootballTrack},
    {CalcKind::Basketball, CalcFamily::Outdoor, 18, 21, "BasketballLums", "Sports - Basketball",
     "Basketball (Outdoor)", "basketball", 4, 4, "Basketball Court", "Basketball Courts",
     SportsType::Basketball},
    {CalcKind::Football, CalcFamily::Outdoor, 22, 25, "FootballLums", "Sports - Football",
     "Football (Outdoor)", "football", 5, 5, "Football Field", "Football Field",
     SportsType::Football},
    {CalcKind::Roadway, CalcFamily::Outdoor, 26, 26, "RoadWayLums", "Roadway Calcs",
     "Roadway (Outdoor)", "roadway", 7, 7, "Roadway", "Roadway", std::nullopt},
    {CalcKind::CustomArea, CalcFamily::Outdoor, 27, 30, "CustomLums",
     "Custom Horizontal Area Calcs", "Custom Horizontal Area (Outdoor)", "custom", 8, 8,
     "Custom Horizontal Area", "Custom Horizontal Area", std::nullopt},
    {CalcKind::BuildingExterior, CalcFamily::Outdoor, 31, 34, "BuildingLums",
     "Building Exterior Calcs", "Building Exterior (Outdoor)", "building", 9, 9,
     "Building Exterior", "Building Exterior", std::nullopt},
}};

constexpr const CalcKindInfo& Info(CalcKind kind) {
  return kCalcKinds[static_cast<size_t>(kind)];
}

constexpr bool IsIndoor(CalcKind kind) {
  return Info(kind).family == CalcFamily::Indoor;
}

// The kinds in the order one of the table's order columns gives.
constexpr std::array<CalcKind, kCalcKindCount> KindsInOrder(int CalcKindInfo::*order) {
  std::array<CalcKind, kCalcKindCount> kinds{};
  for (const CalcKindInfo& k : kCalcKinds) kinds[static_cast<size_t>(k.*order)] = k.kind;
  return kinds;
}

// The pages of the printed report, in the order they print.
inline constexpr std::array<CalcKind, kCalcKindCount> kReportOrder =
    KindsInOrder(&CalcKindInfo::reportOrder);

// The kind that owns photometry slot 1..34.
constexpr CalcKind KindOfSlot(int slot) {
  for (const auto& k : kCalcKinds)
    if (slot >= k.firstSlot && slot <= k.lastSlot) return k.kind;
  return CalcKind::IndoorPointByPoint;
}

// The kind of a sports field.
constexpr CalcKind KindOfSport(SportsType sport) {
  for (const auto& k : kCalcKinds)
    if (k.sport == sport) return k.kind;
  return CalcKind::Tennis;
}

// The kind in use follows from the indoor choice, the outdoor type and the sports type.
CalcKind CurrentCalcKind(bool indoor, bool indoorQuickChosen, OutdoorType outDoorType,
                         SportsType sportsType);

}  // namespace veltaro
