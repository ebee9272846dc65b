#include "engine/outdoor/SportsMarkings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/TextRoutines.h"
#include "engine/outdoor/SportsFields.h"

namespace veltaro {

namespace {

struct FixedLabel {
  double x;
  const char* screen;
  const char* printed;
};

// The label row under a court and the column right of it. Column positions are in hundredths of
// a metre so that the heights shown (court spacing x i + position) round exactly, halves to even.
struct CourtLabels {
  std::array<FixedLabel, 5> bottom;
  double columnX;
  std::array<int, 5> columnHundredths;
  int spacingHundredths;
};

constexpr CourtLabels kTennisLabels{{{{0.0, "0", "0.0"},
                                      {5.9, "6", "5.9"},
                                      {11.7, "12", "11.7"},
                                      {17.6, "18", "17.6"},
                                      {23.4, "23.4", "23.4"}}},
                                    23.7,
                                    {0, 270, 540, 810, 1080},
                                    1440};
constexpr CourtLabels kVolleyballLabels{{{{0.0, "0", "0.0"},
                                          {4.5, "5", "4.5"},
                                          {9.0, "9", "9.0"},
                                          {13.5, "14", "13.5"},
                                          {18.0, "18", "18.0"}}},
                                        18.3,
                                        {0, 230, 450, 680, 900},
                                        1200};
constexpr CourtLabels kBasketballLabels{{{{0.0, "0", "0.0"},
                                          {6.75, "7", "6.8"},
                                          {13.5, "14", "13.5"},
                                          {20.25, "20", "20.3"},
                                          {27.0, "27", "27.0"}}},
                                        27.5,
                                        {0, 375, 750, 1125, 1500},
                                        1875};

// Whole metres from hundredths, a half going to the even neighbour.
long long RoundHundredthsHalfEven(long long hundredths) {
  long long q = hundredths / 100;
  const long long rem = hundredths % 100;
  if (rem > 50 || (rem == 50 && q % 2 != 0)) ++q;
  return q;
}

void AddCourtLabels(MarkingGroup& g, const CourtLabels& labels, int court) {
  for (const FixedLabel& b : labels.bottom)
    g.Labels.push_back({{b.x, 0.0}, b.screen, b.printed, LabelAnchor::TopCentre});
  for (size_t k = 0; k < labels.columnHundredths.size(); ++k) {
    const int position = labels.columnHundredths[k];
    const long long height = static_cast<long long>(labels.spacingHundredths) * court + position;
    g.Labels.push_back({{labels.columnX, position / 100.0},
                        std::to_string(RoundHundredthsHalfEven(height)),
                        FormatThreeFiguresShort(static_cast<double>(height) / 100.0),
                        k == 0 ? LabelAnchor::LeftBottom : LabelAnchor::LeftCentre});
  }
}

MarkingGroup CourtGroup(SportsType sportsType, int court) {
  const CourtLayout& c = CourtLayoutOf(sportsType);
  MarkingGroup g;
  g.Corner = {c.FirstX, c.FirstY + c.Spacing * court};
  g.Outlines.push_back({{0.0, 0.0}, {c.CourtWidth, c.CourtLength}});
  return g;
}

MarkingGroup TennisCourt(int court) {
  MarkingGroup g = CourtGroup(SportsType::Tennis, court);
  g.Lines = {{{0.0, 1.0}, {23.4, 1.0}},  {{0.0, 9.8}, {23.4, 9.8}},    {{11.7, 0.0}, {11.7, 10.8}},
             {{5.85, 1.0}, {5.85, 9.8}}, {{17.55, 1.0}, {17.55, 9.8}}, {{5.85, 5.4}, {17.55, 5.4}}};
  AddCourtLabels(g, kTennisLabels, court);
  return g;
}

MarkingGroup VolleyballCourt(int court) {
  MarkingGroup g = CourtGroup(SportsType::Volleyball, court);
  g.Lines = {{{9.0, 0.0}, {9.0, 9.0}}};
  AddCourtLabels(g, kVolleyballLabels, court);
  return g;
}

MarkingGroup BasketballCourt(int court) {
  MarkingGroup g = CourtGroup(SportsType::Basketball, court);
  g.Circles = {{{6.0, 7.5}, 2.0}, {{13.5, 7.5}, 2.0}, {{21.0, 7.5}, 2.0}};
  g.Polylines = {{{0.0, 5.0}, {6.0, 5.5}, {6.0, 9.5}, {0.0, 10.0}},
                 {{27.0, 5.0}, {21.0, 5.5}, {21.0, 9.5}, {27.0, 10.0}}};
  g.Lines = {{{13.5, 0.0}, {13.5, 15.0}}};
  AddCourtLabels(g, kBasketballLabels, court);
  return g;
}

// The pitch as laid out in the field with running track; the football-only field puts the same
// marks at another corner.
MarkingGroup FootballPitch(PlanPoint corner) {
  constexpr PlanPoint kTrackCorner{40.0, 17.5};
  auto local = [&](double x, double y) {
    return PlanPoint{x - kTrackCorner.x, y - kTrackCorner.y};
  };
  MarkingGroup g;
  g.Corner = corner;
  g.Outlines.push_back({local(40, 17.5), local(140, 82.5)});
  g.Polylines = {
      {local(40, 35), local(60, 35), local(60, 65), local(40, 65)},              // penalty areas
      {local(140, 35), local(120, 35), local(120, 65), local(140, 65)},          //
      {local(40, 45), local(45, 45), local(45, 55), local(40, 55)},              // goal areas
      {local(140, 45), local(135, 45), local(135, 55), local(140, 55)},          //
      {local(40, 47.5), local(37.5, 47.5), local(37.5, 52.5), local(40, 52.5)},  // goals
      {local(140, 47.5), local(142.5, 47.5), local(142.5, 52.5), local(140, 52.5)},  //
  };
  g.Circles = {{local(90, 50), 6.6}};
  g.Lines = {{local(90, 17.5), local(90, 82.5)}};
  const std::array<std::pair<double, const char*>, 5> bottom{
      {{40, "0"}, {65, "25"}, {90, "50"}, {115, "75"}, {140, "100"}}};
  for (const auto& [x, text] : bottom)
    g.Labels.push_back({local(x, 17.5), text, text, LabelAnchor::TopCentre});
  const std::array<std::pair<double, const char*>, 5> column{
      {{17.5, "0"}, {33.75, "16"}, {50, "33"}, {66.25, "49"}, {82.5, "65"}}};
  for (size_t k = 0; k < column.size(); ++k)
    g.Labels.push_back({local(141, column[k].first), column[k].second, column[k].second,
                        k == 0 ? LabelAnchor::LeftBottom : LabelAnchor::LeftCentre});
  return g;
}

double DirectionDegrees(PlanPoint centre, PlanPoint p) {
  return std::atan2(p.y - centre.y, p.x - centre.x) * 180.0 / std::numbers::pi;
}

MarkingArc Bend(PlanPoint centre, double radius, PlanPoint from, PlanPoint to, PlanPoint through) {
  const double start = DirectionDegrees(centre, from);
  double sweep = DirectionDegrees(centre, to) - start;
  while (sweep <= 0.0) sweep += 360.0;
  return {centre, radius, from, to, through, start, sweep};
}

MarkingGroup RunningTrack() {
  MarkingGroup g;  // in the field area's own frame
  for (double y : {5.0, 15.0, 85.0, 95.0}) g.Lines.push_back({{40.0, y}, {140.0, y}});
  g.Arcs = {
      Bend({51.4285, 50}, 46.4285, {40, 95}, {40, 5}, {5, 50}),       // outer left
      Bend({128.5715, 50}, 46.4285, {140, 5}, {140, 95}, {175, 50}),  // outer right
      Bend({52, 50}, 37, {40, 85}, {40, 15}, {15, 50}),               // inner left
      Bend({128, 50}, 37, {140, 15}, {140, 85}, {165, 50}),           // inner right
  };
  return g;
}

}  // namespace

SportsFieldMarkings BuildSportsMarkings(SportsType sportsType, int courts) {
  SportsFieldMarkings m;
  const int n = std::clamp(courts, 0, CourtLayoutOf(sportsType).MaxCourts);
  switch (KnownSportsType(sportsType)) {
    case SportsType::Volleyball:
      for (int i = 0; i < n; ++i) m.Groups.push_back(VolleyballCourt(i));
      break;
    case SportsType::FootballTrack:
      m.Groups.push_back(FootballPitch({40.0, 17.5}));
      m.Groups.push_back(RunningTrack());
      break;
    case SportsType::Basketball:
      for (int i = 0; i < n; ++i) m.Groups.push_back(BasketballCourt(i));
      break;
    case SportsType::Football:
      m.Groups.push_back(FootballPitch({5.0, 5.0}));
      break;
    case SportsType::Tennis:
      for (int i = 0; i < n; ++i) m.Groups.push_back(TennisCourt(i));
      break;
  }
  return m;
}

}  // namespace veltaro
