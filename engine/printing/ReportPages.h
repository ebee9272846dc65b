#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/CalcKind.h"
#include "engine/core/CodedValues.h"
#include "engine/core/ProjectModel.h"

namespace veltaro {

// What a page's printed iso-lux diagram draws over the bands.
struct PageFlags {
  bool PageShowsLuminaires = false;
  bool PageIsRoadway = false;
  bool PageShowsSports = false;
  friend bool operator==(const PageFlags&, const PageFlags&) = default;
};

// One page of the report: a calculation kind, the check box that chooses it and the flags it
// sets. The table's order is the order pages print in.
struct ReportPage {
  CalcKind Kind;
  std::string_view CheckBoxName;  // the object name of its check box
  std::string_view Caption;       // the check box's caption
  PageFlags Flags;
};

inline constexpr int kReportPageCount = kCalcKindCount;

inline constexpr std::array<ReportPage, kReportPageCount> kReportPages{{
    {CalcKind::IndoorQuick, "chQuick", "Quick Layout", {true, false, false}},
    {CalcKind::IndoorPointByPoint, "chPoint", "Point-by-Point", {true, false, false}},
    {CalcKind::Tennis, "chTennis", "Sports - Tennis", {false, false, true}},
    {CalcKind::Volleyball, "chVB", "Sports - Volleyball", {false, false, true}},
    {CalcKind::Basketball, "chBB", "Sports - Basketball", {false, false, true}},
    {CalcKind::Football, "chFootball", "Sports - Football Field", {false, false, true}},
    {CalcKind::FootballTrack, "chFR", "Sports - Football + Running", {false, false, true}},
    {CalcKind::Roadway, "chRoad", "Roadway", {true, true, false}},
    {CalcKind::CustomArea, "chCustom", "Custom Horizontal", {false, false, false}},
    {CalcKind::BuildingExterior, "chBuilding", "Building Exterior", {false, false, false}},
}};

const ReportPage& ReportPageOf(CalcKind kind);

// Where the kind's page stands in the report, 0 for the quick layout.
int ReportPageIndex(CalcKind kind);

// The page's title: "Tennis Court" for one court and "Tennis Courts" for more, and so on.
std::string PageTitle(const ProjectModel& model, CalcKind kind);

// Whether the kind has luminaires to print. The roadway's are the ones its arrangement generates
// for its photometry, as its dialog generates them before every calculation.
bool PageHasLuminaires(const ProjectModel& model, CalcKind kind);

}  // namespace veltaro
