#include "engine/outdoor/SportsFields.h"

#include <algorithm>
#include <array>

namespace veltaro {

namespace {

constexpr std::array<CourtLayout, kSportsTypeCount> kLayouts{{
    {23.4, 10.8, 3.3, 3.6, 14.4, 4},     // tennis
    {18.0, 9.0, 3.0, 3.0, 12.0, 3},      // volleyball
    {100.0, 65.0, 40.0, 17.5, 0.0, 1},   // football + running track
    {27.0, 15.0, 2.25, 3.75, 18.75, 3},  // basketball
    {100.0, 65.0, 5.0, 5.0, 0.0, 1},     // football
}};

// Width, and the length of one court with the length each further court adds.
struct FieldSize {
  double width;
  double firstLength;
  double perCourt;
};
constexpr std::array<FieldSize, kSportsTypeCount> kFieldSizes{{
    {30.0, 18.0, 14.4},
    {24.0, 15.0, 12.0},
    {180.0, 100.0, 0.0},
    {31.5, 22.5, 18.75},
    {110.0, 75.0, 0.0},
}};

int Index(SportsType sportsType) {
  return Code(KnownSportsType(sportsType));
}

}  // namespace

const CourtLayout& CourtLayoutOf(SportsType sportsType) {
  return kLayouts[static_cast<size_t>(Index(sportsType))];
}

int CourtCount(const ProjectModel& model, SportsType sportsType) {
  const int max = CourtLayoutOf(sportsType).MaxCourts;
  switch (KnownSportsType(sportsType)) {
    case SportsType::Tennis:
      return std::clamp(model.TennisNumCourts, 0, max);
    case SportsType::Volleyball:
      return std::clamp(model.VolleyBallNumCourts, 0, max);
    case SportsType::Basketball:
      return std::clamp(model.BasketBallNumCourts, 0, max);
    case SportsType::FootballTrack:
    case SportsType::Football:
      return 1;
  }
  return 1;
}

OutdoorArea SportsFieldArea(SportsType sportsType, int courts) {
  const int i = Index(sportsType);
  const FieldSize& f = kFieldSizes[static_cast<size_t>(i)];
  const int n = std::clamp(courts, 1, kLayouts[static_cast<size_t>(i)].MaxCourts);
  return {0.0f, 0.0f, static_cast<float>(f.width),
          static_cast<float>(f.firstLength + f.perCourt * (n - 1))};
}

OutdoorArea CourtRectangle(SportsType sportsType, int court) {
  const CourtLayout& c = CourtLayoutOf(sportsType);
  // Worked out in double from the decimal figures, so that 3.6 + 14.4 x 2 stores as 32.4.
  return {static_cast<float>(c.FirstX), static_cast<float>(c.FirstY + c.Spacing * court),
          static_cast<float>(c.CourtWidth), static_cast<float>(c.CourtLength)};
}

}  // namespace veltaro
