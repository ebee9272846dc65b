#include <gtest/gtest.h>

#include "engine/editors/LuminaireArray.h"

namespace veltaro {
namespace {

ArrayRequest ThreeByTwo(bool centred) {
  ArrayRequest s;
  s.startX = 1.0;
  s.startY = 1.0;
  s.columns = 3;
  s.rows = 2;
  s.xSpacing = 2.0;
  s.ySpacing = 3.0;
  s.centred = centred;
  return s;
}

void ExpectPoints(const std::vector<ArrayPoint>& got,
                  std::initializer_list<std::pair<float, float>> want) {
  ASSERT_EQ(got.size(), want.size());
  size_t i = 0;
  for (auto [x, y] : want) {
    EXPECT_FLOAT_EQ(got[i].x, x) << "point " << i;
    EXPECT_FLOAT_EQ(got[i].y, y) << "point " << i;
    ++i;
  }
}

TEST(LuminaireArray, GrowsFromTheStartingPlacement) {
  // 6 m wide, 8 m long room.
  const ArrayLayout a = LayOutArray(ThreeByTwo(false), 6.0f, 8.0f, 1);
  EXPECT_FALSE(a.moveStart);
  ExpectPoints(a.added, {{1, 4}, {3, 1}, {3, 4}, {5, 1}, {5, 4}});
}

TEST(LuminaireArray, CentredMovesTheStartingPlacement) {
  const ArrayLayout a = LayOutArray(ThreeByTwo(true), 6.0f, 8.0f, 1);
  ASSERT_TRUE(a.moveStart);
  EXPECT_FLOAT_EQ(a.start.x, 1.0f);
  EXPECT_FLOAT_EQ(a.start.y, 2.5f);
  ExpectPoints(a.added, {{1, 5.5}, {3, 2.5}, {3, 5.5}, {5, 2.5}, {5, 5.5}});
}

TEST(LuminaireArray, SkipsPointsOutsideTheRoomAndStopsAtTheCapacity) {
  ArrayRequest s = ThreeByTwo(false);
  s.startX = 3.0;  // the third column would stand at 7 m in a 6 m room
  ExpectPoints(LayOutArray(s, 6.0f, 8.0f, 1).added, {{3, 4}, {5, 1}, {5, 4}});

  s = ThreeByTwo(false);
  ExpectPoints(LayOutArray(s, 6.0f, 8.0f, 97).added, {{1, 4}, {3, 1}, {3, 4}});
  EXPECT_TRUE(LayOutArray(s, 6.0f, 8.0f, 100).added.empty());
}

TEST(LuminaireArray, ZeroSpacingStacksSeparatePlacements) {
  ArrayRequest s;
  s.startX = 2.0;
  s.startY = 2.0;
  s.columns = 4;
  ExpectPoints(LayOutArray(s, 6.0f, 8.0f, 1).added, {{2, 2}, {2, 2}, {2, 2}});
}

TEST(LuminaireArray, WallLinePointsAreCreatedButWarnedAbout) {
  ArrayRequest s;
  s.startX = 0.0;
  s.startY = 0.0;
  s.columns = 4;
  s.xSpacing = 2.0;  // reach 6 m: exactly the room width
  EXPECT_TRUE(ArrayColumnsTooFar(s, 6.0));
  EXPECT_FALSE(ArrayRowsTooFar(s, 8.0));
  ExpectPoints(LayOutArray(s, 6.0f, 8.0f, 1).added, {{2, 0}, {4, 0}, {6, 0}});
  s.xSpacing = 1.9;
  EXPECT_FALSE(ArrayColumnsTooFar(s, 6.0));
}

TEST(LuminaireArray, ExtentWarnings) {
  struct Case {
    double start;
    int count;
    double spacing;
    bool centred;
    bool tooFar;
  };
  const Case cases[] = {
      {1.0, 3, 2.0, false, false},   // reach 5 in 6
      {1.0, 3, 2.5, false, true},    // reach 6
      {1.0, 4, 2.0, true, true},     // extent 6
      {1.0, 3, 2.0, true, false},    // extent 4
      {1.0, 1, 50.0, false, false},  // one column has no extent
      {5.0, 3, -2.0, false, false},  // 5, 3, 1
      {3.0, 3, -2.0, false, true},   // 3, 1, -1: beyond the near wall
      {1.0, 4, -2.0, true, true},    // centred, |extent| 6
  };
  for (const Case& c : cases) {
    ArrayRequest s;
    s.startX = s.startY = c.start;
    s.columns = s.rows = c.count;
    s.xSpacing = s.ySpacing = c.spacing;
    s.centred = c.centred;
    EXPECT_EQ(ArrayColumnsTooFar(s, 6.0), c.tooFar) << c.start << " " << c.spacing;
    EXPECT_EQ(ArrayRowsTooFar(s, 6.0), c.tooFar) << c.start << " " << c.spacing;
  }
}

}  // namespace
}  // namespace veltaro
