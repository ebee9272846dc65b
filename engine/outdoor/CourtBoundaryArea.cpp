#include "engine/outdoor/CourtBoundaryArea.h"

#include <algorithm>

#include "engine/outdoor/SportsFields.h"

namespace veltaro {

namespace {

int Ask(const CourtChooser& choose, const std::vector<std::string>& items) {
  if (!choose) return 0;
  const int k = choose(items);
  return k >= 0 && k < static_cast<int>(items.size()) ? k : 0;
}

}  // namespace

std::vector<std::string> WhichCourtItems(int courts) {
  switch (courts) {
    case 2:
      return {"1 - Top Court", "2 - Bottom Court"};
    case 3:
      return {"1 - Top Court", "2 - Center Court", "3 - Bottom Court"};
    case 4:
      return {"1 - Top Court", "2", "3", "4 - Bottom Court"};
    default:
      return {"1 - Top Court"};
  }
}

std::vector<std::string> FootballTrackAreaItems() {
  return {"Football Pitch", "Football Pitch + Athletics Track"};
}

OutdoorArea SetCourtBoundaryArea(SportsType sportsType, int courts, const CourtChooser& choose) {
  switch (KnownSportsType(sportsType)) {
    case SportsType::FootballTrack:
      if (Ask(choose, FootballTrackAreaItems()) == 1) return {5.0f, 5.0f, 170.0f, 90.0f};
      return CourtRectangle(SportsType::FootballTrack, 0);
    case SportsType::Football:
      return CourtRectangle(SportsType::Football, 0);
    case SportsType::Tennis:
    case SportsType::Volleyball:
    case SportsType::Basketball:
      break;
  }
  const int n = std::clamp(courts, 0, CourtLayoutOf(sportsType).MaxCourts);
  if (n < 2) return CourtRectangle(sportsType, 0);
  const int k = Ask(choose, WhichCourtItems(n));
  return CourtRectangle(sportsType, n - 1 - k);
}

}  // namespace veltaro
