#pragma once

#include "engine/core/CalcKind.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/OutdoorGrid.h"

namespace veltaro {

// How the courts of a sport lie in its field area: the court (or pitch) rectangle, the lower-left
// corner of court 0, and the step along y from one court to the next. Courts are numbered from the
// bottom of the area upwards. A SportsType outside 0 to 4 is read as tennis.
struct CourtLayout {
  double CourtWidth;   // along x
  double CourtLength;  // along y
  double FirstX;
  double FirstY;
  double Spacing;
  int MaxCourts;
};

const CourtLayout& CourtLayoutOf(SportsType sportsType);

// The model's court count for the sport, clamped to 0 .. MaxCourts; 1 for the football fields.
int CourtCount(const ProjectModel& model, SportsType sportsType);

// The whole field area of the sport with `courts` courts (clamped to 1 .. MaxCourts), origin (0,
// 0): what the sports choice sets as OutdoorAreaWidth x OutdoorAreaLength.
OutdoorArea SportsFieldArea(SportsType sportsType, int courts);

// The rectangle of court `court` (0 at the bottom); for the football fields the pitch.
OutdoorArea CourtRectangle(SportsType sportsType, int court);

}  // namespace veltaro
