#include "engine/diagrams/ContourLevels.h"

#include <gtest/gtest.h>

#include "engine/diagrams/LabelPositions.h"

namespace veltaro {
namespace {

// With a maximum of 125 every level is exact in binary: 112.5, 100, 87.5, 75, 62.5 and 50.
TEST(ContourBandTest, ValueOnALevelBelongsToTheBandBelowIt) {
  struct Case {
    double value;
    int band;
  };
  const Case cases[] = {
      {125.0, 0}, {112.6, 0}, {112.5, 1}, {100.01, 1}, {100.0, 2}, {87.5, 3},
      {75.0, 4},  {62.5, 5},  {50.01, 5}, {50.0, 6},   {0.0, 6},   {-3.0, 6},
  };
  const ContourLevels levels(125.0);
  for (const Case& c : cases) {
    EXPECT_EQ(levels.Band(c.value), c.band) << c.value;
    EXPECT_EQ(ContourBand(c.value, 125.0), c.band) << c.value;
  }
}

TEST(ContourBandTest, UnlitGridPutsEverythingInTheLastBand) {
  const ContourLevels levels(0.0);
  EXPECT_EQ(levels.Band(0.0), 6);
  for (int k = 0; k < kContourLevelCount; ++k) EXPECT_EQ(levels.Level(k), 0.0);
}

TEST(RecordLevelCrossingTest, RecordsOnlyTheHighestLevelStrictlyCrossed) {
  struct Case {
    double previous;
    double current;
    int level;  // -1: nothing recorded
  };
  // Levels of a maximum of 100: 90, 80, 70, 60, 50, 40.
  const Case cases[] = {
      {33.0, 67.0, 3},   // 60 is the highest level between them
      {67.0, 100.0, 0},  // upwards through 90 (and 80, 70)
      {95.0, 45.0, 0},   // downwards: still the highest crossed
      {85.0, 75.0, 1},   // only 80 lies between
      {90.0, 95.0, -1},  // starting on a level is no crossing
      {85.0, 90.0, -1},  // ending on a level is no crossing, and 80 is not between
      {10.0, 39.0, -1},  // below every level
      {50.0, 50.0, -1},
  };
  for (const Case& c : cases) {
    LabelPositions positions;
    RecordLevelCrossing(c.previous, c.current, 7, 9, ContourLevels(100.0), positions);
    for (int k = 0; k < kContourLevelCount; ++k) {
      const bool expected = k == c.level;
      EXPECT_EQ(positions.Has(k), expected) << c.previous << " -> " << c.current << " level " << k;
      if (expected) {
        EXPECT_EQ(positions.X[k], 7);
        EXPECT_EQ(positions.Y[k], 9);
      }
    }
  }
}

TEST(RecordLevelCrossingTest, LaterCrossingOverwritesEarlierOne) {
  LabelPositions positions;
  const ContourLevels levels(100.0);
  RecordLevelCrossing(50.0, 65.0, 1, 2, levels, positions);
  RecordLevelCrossing(65.0, 50.0, 30, 40, levels, positions);
  EXPECT_EQ(positions.X[3], 30);
  EXPECT_EQ(positions.Y[3], 40);
}

}  // namespace
}  // namespace veltaro
