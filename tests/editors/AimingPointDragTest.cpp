#include <gtest/gtest.h>

#include "engine/editors/AimingPointDrag.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

constexpr float kNear = 1e-3f;

LuminairePlacement Aimed(float x, float y, float h, float o, float t) {
  return testing::Lum(x, y, h, o, t, 27);
}

PlacementList ListOf(std::initializer_list<LuminairePlacement> ps) {
  PlacementList l;
  for (const LuminairePlacement& p : ps) testing::Append(l, p);
  return l;
}

TEST(AimingPointDrag, TheFloodlightStaysAndTurnsTowardsThePoint) {
  // 10 m up at (0, 0), aimed at (0, 10): Orientation 0 points to +y, tan 45 = 10 / 10.
  const PlacementList start = ListOf({Aimed(5, 5, 6, 30, 20), Aimed(0, 0, 10, 0, 45)});
  DragOptions snap;
  snap.snapStep = 4.0f;
  DragOptions lockedSnap;
  lockedSnap.snapStep = 1.0f;
  lockedSnap.axisLock = true;
  struct Case {
    const char* what;
    PlanOffset offset;
    DragOptions options;
    float orientation, tilt;
  };
  const Case cases[] = {
      // To (10, 0): a quarter turn clockwise, still 10 m away.
      {"by the pointer", {10.0f, -10.0f}, {}, 90.0f, 45.0f},
      // (2.9, 10.3) lands on (4, 12): atan2(4, 12) and atan(sqrt(16 + 144) / 10).
      {"onto the grid", {2.9f, 0.3f}, snap, 18.4349f, 51.6712f},
      // The pointer went further in y: x stays, y lands on 15; atan(15 / 10).
      {"along one axis", {0.3f, 5.2f}, lockedSnap, 0.0f, 56.3099f},
  };
  const std::optional<AimingPointDrag> drag =
      AimingPointDrag::Begin(start, 1, AimingRules::Ground, 0.0f);
  ASSERT_TRUE(drag);
  EXPECT_NEAR(drag->StartPoint().x, 0.0f, kNear);
  EXPECT_NEAR(drag->StartPoint().y, 10.0f, kNear);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlacementList got = drag->MovedBy(c.offset, c.options);
    ASSERT_EQ(got.Count, 2);
    EXPECT_EQ(got[1].x, 0.0f);
    EXPECT_EQ(got[1].y, 0.0f);
    EXPECT_EQ(got[1].MountingHeight, 10.0f);
    EXPECT_NEAR(got[1].Orientation, c.orientation, kNear);
    EXPECT_NEAR(got[1].Tilt, c.tilt, kNear);
    // The other floodlight is not touched.
    EXPECT_EQ(got[0].Orientation, 30.0f);
    EXPECT_EQ(got[0].Tilt, 20.0f);
  }
}

TEST(AimingPointDrag, InFrontOfAWallTheTiltIsOverTheWallsHeight) {
  // 5 m in front of a 10 m wall, aimed at its foot straight ahead: tilt atan(5 / 10).
  const PlacementList start = ListOf({Aimed(5, 5, 0, 0, 26.56505f)});
  const std::optional<AimingPointDrag> drag =
      AimingPointDrag::Begin(start, 0, AimingRules::Wall, 10.0f);
  ASSERT_TRUE(drag);
  EXPECT_NEAR(drag->StartPoint().x, 5.0f, kNear);
  EXPECT_NEAR(drag->StartPoint().y, 0.0f, kNear);
  // Along the wall to x = 8: atan2(3, 5) clockwise from the wall, atan(sqrt(9 + 25) / 10).
  const PlacementList got = drag->MovedBy({3.0f, 0.0f}, {});
  EXPECT_EQ(got[0].x, 5.0f);
  EXPECT_NEAR(got[0].Orientation, 30.9638f, kNear);
  EXPECT_NEAR(got[0].Tilt, 30.2463f, kNear);
}

TEST(AimingPointDrag, OnlyAnglesThatNameAPointCanBeDragged) {
  const PlacementList start =
      ListOf({Aimed(0, 0, 10, 0, 0), Aimed(0, 0, 10, 0, 90), Aimed(0, 0, 0, 0, 45)});
  for (int i = 0; i < start.Count; ++i)
    EXPECT_FALSE(AimingPointDrag::Begin(start, i, AimingRules::Ground, 0.0f)) << i;
  EXPECT_FALSE(AimingPointDrag::Begin(start, 3, AimingRules::Ground, 0.0f));
}

TEST(AimingPointDrag, TheNearestAimingPointWithinReachIsFound) {
  // Aimed at (0, 10) and at (10, 0); the third names no point.
  const PlacementList list =
      ListOf({Aimed(0, 0, 10, 0, 45), Aimed(0, 0, 10, 90, 45), Aimed(0, 10, 10, 0, 0)});
  EXPECT_EQ(AimingPointNear(list, 0.3f, 9.8f, 0.5f, AimingRules::Ground, 0.0f), 0);
  EXPECT_EQ(AimingPointNear(list, 9.7f, 0.2f, 0.5f, AimingRules::Ground, 0.0f), 1);
  // The third stands at (0, 10) but is aimed nowhere: its position is no aiming point.
  EXPECT_EQ(AimingPointNear(list, 0.0f, 10.6f, 0.5f, AimingRules::Ground, 0.0f), std::nullopt);
  EXPECT_EQ(AimingPointNear(list, 5.0f, 5.0f, 0.5f, AimingRules::Ground, 0.0f), std::nullopt);
}

}  // namespace
}  // namespace veltaro
