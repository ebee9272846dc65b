#include "engine/road/RoadLightingDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltaro {
namespace {

TEST(RoadLightingDrawing, IsoLinesCrossTheCellsWhereTheLevelLies) {
  // Two rows of three rising along x: 0, 1, 2 in both rows. Level 0.5 crosses between the first
  // two columns, halfway (cell units: x = 1.0), from one row's centre to the other's.
  const std::vector<double> grid = {0.0, 1.0, 2.0, 0.0, 1.0, 2.0};
  const std::vector<IsoSegment> s = IsoLineSegments(grid, 2, 3, 0.5);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_DOUBLE_EQ(s[0].x0, 1.0);
  EXPECT_DOUBLE_EQ(s[0].x1, 1.0);
  EXPECT_DOUBLE_EQ(std::fmin(s[0].y0, s[0].y1), 0.5);
  EXPECT_DOUBLE_EQ(std::fmax(s[0].y0, s[0].y1), 1.5);
  // Level 1.5 crosses the second pair at x = 2.0; a level above everything crosses nothing.
  const std::vector<IsoSegment> second = IsoLineSegments(grid, 2, 3, 1.5);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_DOUBLE_EQ(second[0].x0, 2.0);
  EXPECT_TRUE(IsoLineSegments(grid, 2, 3, 5.0).empty());
}

TEST(RoadLightingDrawing, TheTableHasALineALaneAndTheClassRows) {
  RoadEvaluation e;
  e.lanes.resize(3);
  for (int i = 0; i < 3; ++i) {
    e.lanes[static_cast<size_t>(i)].lane = i + 1;
    e.lanes[static_cast<size_t>(i)].luminance.average = 1.0 + i;
    e.lanes[static_cast<size_t>(i)].grid = {0.5, 1.0, 2.0};
  }
  e.figures.averageLuminance = 1.0;
  ClassResult c;
  c.className = "M3";
  c.source = "en13201-2-classes.csv line 4";
  c.checks.push_back({"Average luminance L (cd/m2)", 1.0, 1.0, false, true});
  c.checks.push_back({"Threshold increment TI (%)", 16.0, 15.0, true, false});
  e.classCheck = c;
  const std::vector<std::string> lines = RoadLightingTableLines(e);
  ASSERT_GE(lines.size(), 1u + 3u + 1u);
  EXPECT_EQ(lines[1].substr(0, 1), "1");
  EXPECT_NE(lines[3].find("3.000"), std::string::npos) << lines[3];
  EXPECT_EQ(lines[4].substr(0, 4), "Road");
  bool notMet = false, fail = false;
  for (const std::string& l : lines) {
    notMet = notMet || l.find("Class M3 (en13201-2-classes.csv line 4): NOT met") == 0;
    fail = fail || (l.find("Threshold increment") != std::string::npos &&
                    l.find("FAIL") != std::string::npos);
  }
  EXPECT_TRUE(notMet);
  EXPECT_TRUE(fail);
  // A long warning is broken at spaces into lines of at most 76 characters, words kept whole.
  e.warnings = {std::string(50, 'a') + " " + std::string(50, 'b') + " c"};
  const std::vector<std::string> wrapped = RoadLightingTableLines(e);
  ASSERT_GE(wrapped.size(), 2u);
  EXPECT_EQ(wrapped[wrapped.size() - 2], std::string(50, 'a'));
  EXPECT_EQ(wrapped.back(), std::string(50, 'b') + " c");
  // The iso-line levels are the contour fractions of lane 1's largest luminance.
  const std::vector<double> levels = RoadLuminanceLevels(e, 1);
  ASSERT_EQ(levels.size(), 6u);
  EXPECT_DOUBLE_EQ(levels[0], 0.9 * 2.0);
  EXPECT_DOUBLE_EQ(levels[5], 0.4 * 2.0);
}

}  // namespace
}  // namespace veltaro
