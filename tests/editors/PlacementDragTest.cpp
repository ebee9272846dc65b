#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/editors/PlacementDrag.h"

namespace veltaro {
namespace {

constexpr float kNear = 1e-4f;

LuminairePlacement At(float x, float y, float h = 0.0f, float o = 0.0f, float t = 0.0f) {
  LuminairePlacement p;
  p.x = x;
  p.y = y;
  p.MountingHeight = h;
  p.Orientation = o;
  p.Tilt = t;
  return p;
}

PlacementList ListOf(std::initializer_list<LuminairePlacement> ps) {
  PlacementList l;
  for (const LuminairePlacement& p : ps) l[l.Count++] = p;
  return l;
}

double Degrees(double radians) {
  return radians * 180.0 / std::numbers::pi;
}

TEST(PlacementDrag, PointerPixelsAreMetresThroughThePlanScale) {
  const PlanFrame f = ComputePlanFrame(4.0, 6.0, 610, 310);  // 0.02 m per pixel
  const PlanOffset o = PixelsToMetres(f, 100, 100, 150, 75);
  EXPECT_NEAR(o.dx, 1.0f, kNear);
  EXPECT_NEAR(o.dy, -0.5f, kNear);
}

TEST(PlacementDrag, MovesBySnapsLocksAndStopsAtTheWalls) {
  const PlacementList start = ListOf({At(1.1f, 1.3f), At(2.0f, 3.0f), At(3.5f, 5.0f)});
  struct Case {
    const char* what;
    std::vector<int> moved;
    PlanOffset offset;
    DragOptions options;
    float x0, y0, x1, y1, x2, y2;  // the three placements afterwards
  };
  DragOptions snap;
  snap.snapStep = 0.5f;
  DragOptions lockedSnap = snap;
  lockedSnap.axisLock = true;
  DragOptions room;
  room.maxX = 4.0f;
  room.maxY = 6.0f;
  const Case cases[] = {
      {"by the pointer", {0}, {1.0f, -0.5f}, {}, 2.1f, 0.8f, 2.0f, 3.0f, 3.5f, 5.0f},
      {"two together", {0, 1}, {1.0f, -0.5f}, {}, 2.1f, 0.8f, 3.0f, 2.5f, 3.5f, 5.0f},
      // 1.1 + 0.33 = 1.43 and 1.3 + 0.1 = 1.4 land on 1.5: the other follows by 0.4, 0.2.
      {"onto the grid", {0, 1}, {0.33f, 0.1f}, snap, 1.5f, 1.5f, 2.4f, 3.2f, 3.5f, 5.0f},
      // The pointer went further in y: x stays off the grid as it was, y lands on 2.5.
      {"along one axis", {0}, {0.3f, 1.2f}, lockedSnap, 1.1f, 2.5f, 2.0f, 3.0f, 3.5f, 5.0f},
      // 3.5 may go 0.5 further right; the group stops with it.
      {"at the wall", {1, 2}, {1.0f, 0.5f}, room, 1.1f, 1.3f, 2.5f, 3.5f, 4.0f, 5.5f},
      {"not below 0", {0}, {-2.0f, -2.0f}, room, 0.0f, 0.0f, 2.0f, 3.0f, 3.5f, 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlacementList got =
        PlacementDrag(start, c.moved, c.moved.front()).MovedBy(c.offset, c.options);
    ASSERT_EQ(got.Count, 3);
    EXPECT_NEAR(got[0].x, c.x0, kNear);
    EXPECT_NEAR(got[0].y, c.y0, kNear);
    EXPECT_NEAR(got[1].x, c.x1, kNear);
    EXPECT_NEAR(got[1].y, c.y1, kNear);
    EXPECT_NEAR(got[2].x, c.x2, kNear);
    EXPECT_NEAR(got[2].y, c.y2, kNear);
  }
}

TEST(PlacementDrag, EachMoveStartsFromTheListAsTheDragFoundIt) {
  const PlacementList start = ListOf({At(1.0f, 1.0f)});
  const PlacementDrag drag(start, {0}, 0);
  for (int i = 0; i < 50; ++i) drag.MovedBy({0.01f * i, 0.0f}, {});
  const PlacementList back = drag.MovedBy({0.0f, 0.0f}, {});
  EXPECT_EQ(back[0].x, 1.0f);
  EXPECT_EQ(back[0].y, 1.0f);
}

TEST(PlacementDrag, AimedFloodlightsKeepTheirAimingPoint) {
  // 10 m up, tilted 45 degrees straight up the plan: aimed at (0, 10) on the ground.
  const PlacementList ground = ListOf({At(0.0f, 0.0f, 10.0f, 0.0f, 45.0f)});
  const std::optional<AimPoint> aim = AimingPointOf(ground[0], AimingRules::Ground, 0.0f);
  ASSERT_TRUE(aim);
  EXPECT_NEAR(aim->x, 0.0f, kNear);
  EXPECT_NEAR(aim->y, 10.0f, kNear);
  DragOptions aimed;
  aimed.aiming = AimingRules::Ground;
  struct Case {
    PlanOffset offset;
    float orientation, tilt;
  };
  const Case cases[] = {
      {{10.0f, 10.0f}, -90.0f, 45.0f},  // level with the point, 10 m to its right
      {{0.0f, 20.0f}, 180.0f, 45.0f},   // beyond it
      {{0.0f, 5.0f}, 0.0f, static_cast<float>(Degrees(std::atan(0.5)))},
  };
  for (const Case& c : cases) {
    const PlacementList got = PlacementDrag(ground, {0}, 0).MovedBy(c.offset, aimed);
    EXPECT_NEAR(got[0].Orientation, c.orientation, 1e-3f);
    EXPECT_NEAR(got[0].Tilt, c.tilt, 1e-3f);
    EXPECT_EQ(got[0].MountingHeight, 10.0f);
  }
  // In front of a 10 m wall, 10 m from it, aimed at its top straight ahead: at (5, 0).
  const PlacementList wall = ListOf({At(5.0f, 10.0f, 0.0f, 0.0f, 45.0f)});
  DragOptions atWall;
  atWall.aiming = AimingRules::Wall;
  atWall.wallHeight = 10.0f;
  const PlacementList got = PlacementDrag(wall, {0}, 0).MovedBy({5.0f, 0.0f}, atWall);
  EXPECT_NEAR(got[0].Orientation, Degrees(std::atan2(-5.0, 10.0)), 1e-3);
  EXPECT_NEAR(got[0].Tilt, Degrees(std::atan(std::sqrt(125.0) / 10.0)), 1e-3);
  // Without a tilt there is no point: the orientation is the luminaire's own.
  const PlacementList flat = ListOf({At(0.0f, 0.0f, 10.0f, 30.0f, 0.0f)});
  EXPECT_FALSE(AimingPointOf(flat[0], AimingRules::Ground, 0.0f));
  EXPECT_EQ(PlacementDrag(flat, {0}, 0).MovedBy({3.0f, 4.0f}, aimed)[0].Orientation, 30.0f);
}

TEST(PlacementDrag, PickingAndNudging) {
  const PlacementList list = ListOf({At(1.0f, 1.0f), At(1.3f, 1.0f)});
  EXPECT_EQ(PlacementNear(list, 1.2f, 1.0f, 0.25f), 1);
  EXPECT_EQ(PlacementNear(list, 0.9f, 1.0f, 0.25f), 0);
  EXPECT_FALSE(PlacementNear(list, 3.0f, 3.0f, 0.25f));
  EXPECT_EQ(NudgeStep(0.5f), 0.5f);
  EXPECT_EQ(NudgeStep(0.0f), 0.1f);
}

}  // namespace
}  // namespace veltaro
