#pragma once

#include "engine/core/CalcKind.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/OutdoorGrid.h"

namespace veltaro {

enum SportsTypeValue {
  kTennis = 0,
  kVolleyball = 1,
  kFootballTrack = 2,
  kBasketball = 3,
  kFootball = 4,
};

inline constexpr int kSportsTypeCount = 5;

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

const CourtLayout& CourtLayoutOf(int sportsType);

// The model's court count for the sport, clamped to 0 .. MaxCourts; 1 for the football fields.
int CourtCount(const ProjectModel& model, int sportsType);

// The whole field area of the sport with `courts` courts (clamped to 1 .. MaxCourts), origin (0,
// 0): what the sports choice sets as OutdoorAreaWidth x OutdoorAreaLength.
OutdoorArea SportsFieldArea(int sportsType, int courts);

// The rectangle of court `court` (0 at the bottom); for the football fields the pitch.
OutdoorArea CourtRectangle(int sportsType, int court);

}  // namespace veltaro
