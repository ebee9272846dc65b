#pragma once

#include <array>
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

struct CalcKindInfo {
  CalcKind kind;
  CalcFamily family;
  int firstSlot;
  int lastSlot;
  std::string_view listPrefix;  // section prefix of its placement list in project files
  std::string_view label;       // names the kind in messages about missing files
  std::string_view caption;     // CalcCaption of its results
};

inline constexpr std::array<CalcKindInfo, kCalcKindCount> kCalcKinds{{
    {CalcKind::IndoorPointByPoint, CalcFamily::Indoor, 1, 4, "PointLums",
     "Indoor Point-by-point Calcs", "Point-by-Point Layout (Indoor)"},
    {CalcKind::IndoorQuick, CalcFamily::Indoor, 5, 5, "QuickLums", "Indoor Quick Calcs",
     "Quick Layout (Indoor)"},
    {CalcKind::Tennis, CalcFamily::Outdoor, 6, 9, "TennisLums", "Sports - Tennis",
     "Tennis (Outdoor)"},
    {CalcKind::Volleyball, CalcFamily::Outdoor, 10, 13, "VBLums", "Sports - Volleyball",
     "Volleyball (Outdoor)"},
    {CalcKind::FootballTrack, CalcFamily::Outdoor, 14, 17, "FootballTrackLums",
     "Sports - Football + Track", "Football + Running (Outdoor)"},
    {CalcKind::Basketball, CalcFamily::Outdoor, 18, 21, "BasketballLums", "Sports - Basketball",
     "Basketball (Outdoor)"},
    {CalcKind::Football, CalcFamily::Outdoor, 22, 25, "FootballLums", "Sports - Football",
     "Football (Outdoor)"},
    {CalcKind::Roadway, CalcFamily::Outdoor, 26, 26, "RoadWayLums", "Roadway Calcs",
     "Roadway (Outdoor)"},
    {CalcKind::CustomArea, CalcFamily::Outdoor, 27, 30, "CustomLums",
     "Custom Horizontal Area Calcs", "Custom Horizontal Area (Outdoor)"},
    {CalcKind::BuildingExterior, CalcFamily::Outdoor, 31, 34, "BuildingLums",
     "Building Exterior Calcs", "Building Exterior (Outdoor)"},
}};

constexpr const CalcKindInfo& Info(CalcKind kind) {
  return kCalcKinds[static_cast<size_t>(kind)];
}

constexpr bool IsIndoor(CalcKind kind) {
  return Info(kind).family == CalcFamily::Indoor;
}

// The kind that owns photometry slot 1..34.
constexpr CalcKind KindOfSlot(int slot) {
  for (const auto& k : kCalcKinds)
    if (slot >= k.firstSlot && slot <= k.lastSlot) return k.kind;
  return CalcKind::IndoorPointByPoint;
}

// The kind in use follows from the indoor choice, the outdoor type and the sports type.
CalcKind CurrentCalcKind(bool indoor, bool indoorQuickChosen, OutdoorType outDoorType,
                         SportsType sportsType);

// The sports kinds by SportsType 0..4; a sports kind's first slot is 6 + 4 * SportsType.
CalcKind SportsKind(SportsType sportsType);

}  // namespace veltaro
