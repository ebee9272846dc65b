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

inline constexpr int kReportPageCount = kCalcKindCount;

// What the kind's page draws over its bands: the luminaires indoors and on the road, the road, the
// markings of a sports field.
constexpr PageFlags PageFlagsOf(CalcKind kind) {
  const bool road = kind == CalcKind::Roadway;
  return {IsIndoor(kind) || road, road, Info(kind).sport.has_value()};
}

// The page's title: "Tennis Court" for one court and "Tennis Courts" for more, and so on.
std::string PageTitle(const ProjectModel& model, CalcKind kind);

// Whether the kind has luminaires to print. The roadway's are the ones its arrangement generates
// for its photometry, as its dialog generates them before every calculation.
bool PageHasLuminaires(const ProjectModel& model, CalcKind kind);

// The luminaires the kind's page calculates with: its list, or the roadway's generated ones
// (none where they cannot be generated).
PlacementList ReportPlacementsOf(const ProjectModel& model, CalcKind kind);

}  // namespace veltaro
