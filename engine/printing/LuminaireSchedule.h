#pragma once

#include <string>
#include <vector>

#include "engine/core/CalcKind.h"
#include "engine/core/ProjectModel.h"
#include "engine/photometry/LuminaireIdentity.h"

namespace veltaro {

// One luminaire type of one calculation as the schedule lists it.
struct ScheduleEntry {
  CalcKind Kind = CalcKind::IndoorPointByPoint;
  std::string Calculation;  // the calculation's page title
  int Type = 1;             // 1 to 4 within its calculation, as its editor numbers them
  std::string File;         // the file's name without its folder
  LuminaireIdentity Identity;
  int Count = 0;
  float LowestMounting = 0.0f;  // metres
  float HighestMounting = 0.0f;
};

// The types of every calculation in `kinds` (in that order) that its luminaires use, each with
// the number placed and the range of their mounting heights; types without a file are left out.
std::vector<ScheduleEntry> LuminaireSchedule(const ProjectModel& model,
                                             const std::vector<CalcKind>& kinds);

}  // namespace veltaro
