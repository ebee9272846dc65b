#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/diagrams/Canvas.h"
#include "engine/printing/LuminaireSchedule.h"
#include "engine/printing/PageFrame.h"

namespace veltaro {

inline constexpr std::string_view kScheduleTitle = "Luminaire Schedule";

// The schedule's cells of one entry: type, file, manufacturer, catalogue number, count, lamp
// lumens, light output ratio, watts, mounting height; "not given" where the file says nothing.
std::vector<std::string> ScheduleCells(const ScheduleEntry& entry);

// The luminaire schedule: each calculation's heading and its types under it.
void DrawLuminaireSchedulePage(Canvas& canvas, const ReportHeader& header, bool drawBorder,
                               const std::vector<ScheduleEntry>& entries);

}  // namespace veltaro
