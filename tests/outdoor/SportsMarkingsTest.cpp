#include "engine/outdoor/SportsMarkings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/outdoor/SportsFields.h"

namespace veltaro {
namespace {

std::vector<std::string> ColumnTexts(const MarkingGroup& g, bool printed) {
  std::vector<std::string> texts;
  for (const DimensionLabel& l : g.Labels)
    if (l.Anchor != LabelAnchor::TopCentre) texts.push_back(printed ? l.PrintedText : l.ScreenText);
  return texts;
}

std::vector<std::string> RowTexts(const MarkingGroup& g, bool printed) {
  std::vector<std::string> texts;
  for (const DimensionLabel& l : g.Labels)
    if (l.Anchor == LabelAnchor::TopCentre) texts.push_back(printed ? l.PrintedText : l.ScreenText);
  return texts;
}

using Texts = std::vector<std::string>;

TEST(BuildSportsMarkings, TennisCourtsAndTheirLabels) {
  const SportsFieldMarkings m = BuildSportsMarkings(SportsType::Tennis, 2);
  ASSERT_EQ(m.Groups.size(), 2u);
  EXPECT_EQ(m.Groups[0].Corner, (PlanPoint{3.3, 3.6}));
  EXPECT_NEAR(m.Groups[1].Corner.y, 18.0, 1e-12);
  const MarkingGroup& court = m.Groups[1];
  ASSERT_EQ(court.Outlines.size(), 1u);
  EXPECT_EQ(court.Outlines[0].UpperRight, (PlanPoint{23.4, 10.8}));
  // Two long lines, the net, two service lines and the centre service line.
  ASSERT_EQ(court.Lines.size(), 6u);
  bool net = false;
  for (const MarkingLine& l : court.Lines)
    net |= l.From == PlanPoint{11.7, 0.0} && l.To == PlanPoint{11.7, 10.8};
  EXPECT_TRUE(net);

  EXPECT_EQ(RowTexts(court, false), (Texts{"0", "6", "12", "18", "23.4"}));
  EXPECT_EQ(RowTexts(court, true), (Texts{"0.0", "5.9", "11.7", "17.6", "23.4"}));
  // Heights above the lowest court: 14.4 + 0, 2.7, ..., 10.8; 22.5 rounds to the even 22.
  EXPECT_EQ(ColumnTexts(court, false), (Texts{"14", "17", "20", "22", "25"}));
  EXPECT_EQ(ColumnTexts(court, true), (Texts{"14.4", "17.1", "19.8", "22.5", "25.2"}));
  EXPECT_EQ(ColumnTexts(m.Groups[0], false), (Texts{"0", "3", "5", "8", "11"}));
  // The column stands right of the court, its lowest label on the bottom edge.
  const DimensionLabel& lowest = court.Labels[5];
  EXPECT_EQ(lowest.Anchor, LabelAnchor::LeftBottom);
  EXPECT_EQ(lowest.At, (PlanPoint{23.7, 0.0}));
  EXPECT_EQ(court.Labels[9].At, (PlanPoint{23.7, 10.8}));
  EXPECT_EQ(court.Labels[9].Anchor, LabelAnchor::LeftCentre);
  EXPECT_EQ(court.Labels[1].At, (PlanPoint{5.9, 0.0}));
}

TEST(BuildSportsMarkings, VolleyballAndBasketballHeightsRoundHalfToEven) {
  const SportsFieldMarkings vb = BuildSportsMarkings(SportsType::Volleyball, 2);
  ASSERT_EQ(vb.Groups.size(), 2u);
  // 12 + 0, 2.3, 4.5, 6.8, 9.
  EXPECT_EQ(ColumnTexts(vb.Groups[1], false), (Texts{"12", "14", "16", "19", "21"}));
  EXPECT_EQ(ColumnTexts(vb.Groups[0], false), (Texts{"0", "2", "4", "7", "9"}));
  EXPECT_EQ(RowTexts(vb.Groups[0], true), (Texts{"0.0", "4.5", "9.0", "13.5", "18.0"}));

  const SportsFieldMarkings bb = BuildSportsMarkings(SportsType::Basketball, 3);
  ASSERT_EQ(bb.Groups.size(), 3u);
  // 18.75 + 0, 3.75, 7.5, 11.25, 15.
  EXPECT_EQ(ColumnTexts(bb.Groups[1], false), (Texts{"19", "22", "26", "30", "34"}));
  EXPECT_EQ(RowTexts(bb.Groups[2], false), (Texts{"0", "7", "14", "20", "27"}));
  EXPECT_EQ(RowTexts(bb.Groups[2], true), (Texts{"0.0", "6.8", "13.5", "20.3", "27.0"}));
  const MarkingGroup& court = bb.Groups[2];
  EXPECT_EQ(court.Corner.y, 3.75 + 2 * 18.75);
  ASSERT_EQ(court.Circles.size(), 3u);
  EXPECT_EQ(court.Circles[1].Centre, (PlanPoint{13.5, 7.5}));
  EXPECT_EQ(court.Circles[1].Radius, 2.0);
  ASSERT_EQ(court.Polylines.size(), 2u);
  EXPECT_EQ(court.Polylines[0], (std::vector<PlanPoint>{{0, 5}, {6, 5.5}, {6, 9.5}, {0, 10}}));
  EXPECT_EQ(court.Polylines[1], (std::vector<PlanPoint>{{27, 5}, {21, 5.5}, {21, 9.5}, {27, 10}}));
}

// Absolute position of a mark in the field area.
PlanPoint At(const MarkingGroup& g, PlanPoint p) {
  return {g.Corner.x + p.x, g.Corner.y + p.y};
}

TEST(BuildSportsMarkings, FootballPitchInBothFields) {
  const SportsFieldMarkings track = BuildSportsMarkings(SportsType::FootballTrack, 1);
  const SportsFieldMarkings football = BuildSportsMarkings(SportsType::Football, 1);
  ASSERT_EQ(track.Groups.size(), 2u);  // pitch and running track
  ASSERT_EQ(football.Groups.size(), 1u);
  const MarkingGroup& a = track.Groups[0];
  const MarkingGroup& b = football.Groups[0];
  // Penalty area, goal and centre circle where the field with running track has them, and the
  // football-only field 35 m and 12.5 m nearer its corner.
  EXPECT_EQ(At(a, a.Polylines[0][0]), (PlanPoint{40, 35}));
  EXPECT_EQ(At(a, a.Polylines[1][2]), (PlanPoint{120, 65}));
  EXPECT_EQ(At(a, a.Polylines[5][1]), (PlanPoint{142.5, 47.5}));
  EXPECT_EQ(At(a, a.Circles[0].Centre), (PlanPoint{90, 50}));
  EXPECT_EQ(At(b, b.Polylines[0][0]), (PlanPoint{5, 22.5}));
  EXPECT_EQ(At(b, b.Circles[0].Centre), (PlanPoint{55, 37.5}));
  EXPECT_EQ(At(b, b.Outlines[0].UpperRight), (PlanPoint{105, 70}));
  ASSERT_EQ(a.Polylines.size(), b.Polylines.size());
  for (size_t k = 0; k < a.Polylines.size(); ++k)
    for (size_t p = 0; p < a.Polylines[k].size(); ++p) {
      const PlanPoint pa = At(a, a.Polylines[k][p]), pb = At(b, b.Polylines[k][p]);
      EXPECT_EQ(pb, (PlanPoint{pa.x - 35, pa.y - 12.5}));
    }
  // Fixed labels, the same on screen and in print.
  EXPECT_EQ(RowTexts(a, false), (Texts{"0", "25", "50", "75", "100"}));
  EXPECT_EQ(ColumnTexts(b, true), (Texts{"0", "16", "33", "49", "65"}));
  EXPECT_EQ(At(a, a.Labels[8].At), (PlanPoint{141, 66.25}));
}

TEST(BuildSportsMarkings, RunningTrackBendsJoinTheStraights) {
  const SportsFieldMarkings markings = BuildSportsMarkings(SportsType::FootballTrack, 1);
  const MarkingGroup& track = markings.Groups[1];
  EXPECT_EQ(track.Corner, (PlanPoint{0, 0}));
  ASSERT_EQ(track.Lines.size(), 4u);
  EXPECT_TRUE(track.Labels.empty());
  ASSERT_EQ(track.Arcs.size(), 4u);
  // The bounding boxes of the four bends.
  const double boxes[4][4] = {{5, 3.5715, 97.857, 96.4285},
                              {82.143, 3.5715, 175, 96.4285},
                              {15, 13, 89, 87},
                              {91, 13, 165, 87}};
  for (size_t k = 0; k < 4; ++k) {
    const MarkingArc& arc = track.Arcs[k];
    SCOPED_TRACE(k);
    EXPECT_NEAR(arc.Centre.x - arc.Radius, boxes[k][0], 1e-3);
    EXPECT_NEAR(arc.Centre.y - arc.Radius, boxes[k][1], 1e-3);
    EXPECT_NEAR(arc.Centre.x + arc.Radius, boxes[k][2], 1e-3);
    EXPECT_NEAR(arc.Centre.y + arc.Radius, boxes[k][3], 1e-3);
    // Each end meets a straight's end (x = 40 or 140), and the arc passes through its outermost
    // point, halfway round.
    EXPECT_TRUE(arc.From.x == 40 || arc.From.x == 140);
    EXPECT_EQ(arc.From.x, arc.To.x);
    const double mid = (arc.StartDegrees + arc.SweepDegrees / 2) * std::acos(-1.0) / 180;
    EXPECT_NEAR(arc.Centre.x + arc.Radius * std::cos(mid), arc.Through.x, 1e-3);
    EXPECT_NEAR(arc.Centre.y + arc.Radius * std::sin(mid), arc.Through.y, 1e-3);
    const double end = (arc.StartDegrees + arc.SweepDegrees) * std::acos(-1.0) / 180;
    EXPECT_NEAR(arc.Centre.x + arc.Radius * std::cos(end), arc.To.x, 1e-2);
    EXPECT_NEAR(arc.Centre.y + arc.Radius * std::sin(end), arc.To.y, 1e-2);
  }
  EXPECT_EQ(track.Arcs[0].Through, (PlanPoint{5, 50}));
  EXPECT_EQ(track.Arcs[3].Through, (PlanPoint{165, 50}));
}

TEST(BuildSportsMarkings, CourtCountsOutsideTheRange) {
  EXPECT_TRUE(BuildSportsMarkings(SportsType::Tennis, 0).Groups.empty());
  EXPECT_EQ(BuildSportsMarkings(SportsType::Tennis, 9).Groups.size(), 4u);
  EXPECT_EQ(BuildSportsMarkings(SportsType::Basketball, 9).Groups.size(), 3u);
  EXPECT_EQ(BuildSportsMarkings(SportsType::Football, 0).Groups.size(), 1u);
}

}  // namespace
}  // namespace veltaro
