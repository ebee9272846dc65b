#pragma once

#include <string>
#include <string_view>

#include "engine/core/CalcKind.h"
#include "engine/core/ProjectModel.h"
#include "engine/diagrams/Canvas.h"
#include "engine/printing/PageFrame.h"

namespace veltaro {

inline constexpr std::string_view kRoadLightingTitleSuffix = " - Road Lighting";

// Whether the report prints a road lighting page after the kind's diagrams: the roadway's, of a
// "Cross Road" too (its page gives the straight road of its arms, as its first warning says).
bool ReportHasRoadLightingPage(const ProjectModel& model, CalcKind kind);

// The road lighting page: the frame, the project's header, the title, and the road lighting of
// the project's roadway (the per-lane table, the class check, the iso-lines of the field); a
// roadway that cannot be evaluated gets the message instead.
void DrawRoadLightingPage(Canvas& canvas, const ProjectModel& model, const ReportHeader& header,
                          bool drawBorder, const std::string& title, int threads = 0);

}  // namespace veltaro
