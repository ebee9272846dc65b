#pragma once

#include <array>
#include <string_view>

#include "engine/core/CalcKind.h"

namespace veltaro::app {

// A check box of "Pages to Print": the page it chooses, its object name and caption.
struct ReportPageBox {
  CalcKind kind;
  std::string_view objectName;
  std::string_view caption;
};

// One box per page, in the order the pages print.
inline constexpr std::array<ReportPageBox, kCalcKindCount> kReportPageBoxes{{
    {CalcKind::IndoorQuick, "chQuick", "Quick Layout"},
    {CalcKind::IndoorPointByPoint, "chPoint", "Point-by-Point"},
    {CalcKind::Tennis, "chTennis", "Sports - Tennis"},
    {CalcKind::Volleyball, "chVB", "Sports - Volleyball"},
    {CalcKind::Basketball, "chBB", "Sports - Basketball"},
    {CalcKind::Football, "chFootball", "Sports - Football Field"},
    {CalcKind::FootballTrack, "chFR", "Sports - Football + Running"},
    {CalcKind::Roadway, "chRoad", "Roadway"},
    {CalcKind::CustomArea, "chCustom", "Custom Horizontal"},
    {CalcKind::BuildingExterior, "chBuilding", "Building Exterior"},
}};

constexpr bool BoxesInReportOrder() {
  for (size_t i = 0; i < kReportPageBoxes.size(); ++i)
    if (kReportPageBoxes[i].kind != kReportOrder[i]) return false;
  return true;
}
static_assert(BoxesInReportOrder(), "the boxes stand in the order the pages print");

}  // namespace veltaro::app
