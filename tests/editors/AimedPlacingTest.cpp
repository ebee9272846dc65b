#include "engine/editors/AimedPlacing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltaro {
namespace {

PlanPress Left(float x, float y, bool mayStart = true) {
  return {PlanButton::Left, x, y, mayStart};
}
PlanPress Right() {
  return {PlanButton::Right, 0, 0, true};
}

TEST(AimedPlacing, TwoClicksPlaceAnAimedLuminaire) {
  PlacementList list;
  AimedPlacing placing(list, AimingRules::Ground, 8.0f);
  placing.selectedSlot = 7;
  EXPECT_EQ(placing.Prompt(kClickToAddLuminaire), kClickToAddLuminaire);
  EXPECT_EQ(placing.Press(Left(10, 10), true).effect, PressEffect::Started);
  EXPECT_TRUE(placing.Aiming());
  EXPECT_EQ(placing.Prompt(kClickToAddLuminaire), kSelectAimingPoint);
  EXPECT_EQ(list.Count, 0);
  // While aiming, the read-outs show what the second click would set.
  EXPECT_FLOAT_EQ(placing.OrientationTo(10, 20), 0.0f);
  EXPECT_FLOAT_EQ(*placing.TiltTo(18, 10), 45.0f);

  const PressOutcome placed = placing.Press(Left(18, 10), true);
  EXPECT_EQ(placed.effect, PressEffect::Placed);
  EXPECT_EQ(placed.number, 1);
  EXPECT_FALSE(placing.Aiming());
  ASSERT_EQ(list.Count, 1);
  EXPECT_FLOAT_EQ(list[0].x, 10.0f);
  EXPECT_FLOAT_EQ(list[0].y, 10.0f);
  EXPECT_FLOAT_EQ(list[0].MountingHeight, 8.0f);
  EXPECT_FLOAT_EQ(list[0].Orientation, 90.0f);
  EXPECT_FLOAT_EQ(list[0].Tilt, 45.0f);
  EXPECT_EQ(list[0].Slot, 7);

  // A luminaire that cannot tilt is only turned; one aimed at its own foot points up, untilted.
  EXPECT_EQ(placing.Press(Left(3, 4), false).effect, PressEffect::Started);
  EXPECT_FALSE(placing.TiltTo(0, 0).has_value());
  EXPECT_EQ(placing.Press(Left(3, 0), false).effect, PressEffect::Placed);
  EXPECT_FLOAT_EQ(list[1].Orientation, 180.0f);
  EXPECT_FLOAT_EQ(list[1].Tilt, 0.0f);
  placing.Press(Left(5, 5), true);
  placing.Press(Left(5, 5), true);
  EXPECT_FLOAT_EQ(list[2].Orientation, 0.0f);
  EXPECT_FLOAT_EQ(list[2].Tilt, 0.0f);
}

TEST(AimedPlacing, CancelsAndIgnores) {
  PlacementList list;
  AimedPlacing placing(list, AimingRules::Ground, 8.0f);
  // Nothing selected: the plan only redraws.
  EXPECT_EQ(placing.Press(Left(1, 1), true).effect, PressEffect::None);
  EXPECT_FALSE(placing.Aiming());
  placing.selectedSlot = 6;
  EXPECT_EQ(placing.Press(Right(), true).effect, PressEffect::None);
  EXPECT_EQ(placing.Press(Left(1, 1, false), true).effect, PressEffect::None);
  placing.Press(Left(1, 1), true);
  EXPECT_EQ(placing.Press({PlanButton::Other, 2, 2, true}, true).effect, PressEffect::None);
  EXPECT_TRUE(placing.Aiming());
  EXPECT_EQ(placing.Press(Right(), true).effect, PressEffect::Cancelled);
  EXPECT_FALSE(placing.Aiming());
  EXPECT_EQ(list.Count, 0);
  // Esc.
  placing.Press(Left(1, 1), true);
  EXPECT_TRUE(placing.Cancel());
  EXPECT_FALSE(placing.Cancel());
  EXPECT_EQ(list.Count, 0);
}

TEST(AimedPlacing, AFullListRefusesNewPlacementsButReaims) {
  PlacementList list;
  for (int i = 0; i < PlacementList::kCapacity; ++i) {
    list[i].MountingHeight = 10.0f;
    list[i].Slot = 6;
  }
  list.Count = PlacementList::kCapacity;
  AimedPlacing placing(list, AimingRules::Ground, 8.0f);
  placing.selectedSlot = 6;
  EXPECT_EQ(placing.Press(Left(1, 1), true).effect, PressEffect::Refused);
  EXPECT_FALSE(placing.Aiming());

  // Re-aiming measures the tilt over the placement's own height.
  placing.StartReaim(100, 0, 0, true);
  EXPECT_EQ(placing.Reaimed(), 100);
  const PressOutcome reaimed = placing.Press(Left(-10, 0), true);
  EXPECT_EQ(reaimed.effect, PressEffect::Reaimed);
  EXPECT_EQ(reaimed.number, 100);
  EXPECT_FLOAT_EQ(list[99].Orientation, -90.0f);
  EXPECT_FLOAT_EQ(list[99].Tilt, 45.0f);
  EXPECT_EQ(list.Count, PlacementList::kCapacity);

  // Without a tiltable cell only the orientation changes.
  list[4].Tilt = 12.0f;
  placing.StartReaim(5, 0, 0, false);
  placing.Press(Left(0, -3), true);
  EXPECT_FLOAT_EQ(list[4].Orientation, 180.0f);
  EXPECT_FLOAT_EQ(list[4].Tilt, 12.0f);
  placing.StartReaim(101, 0, 0, true);
  EXPECT_FALSE(placing.Aiming());
}

TEST(AimedPlacing, BeforeAWallTiltsOverTheWallHeight) {
  PlacementList list;
  AimedPlacing placing(list, AimingRules::Wall, 0.0f);
  placing.selectedSlot = 31;
  placing.wallHeight = 10.0f;
  placing.Press(Left(5, 5), true);
  placing.Press(Left(5, 0), true);
  ASSERT_EQ(list.Count, 1);
  EXPECT_FLOAT_EQ(list[0].MountingHeight, 0.0f);
  EXPECT_FLOAT_EQ(list[0].Orientation, 0.0f);
  EXPECT_NEAR(list[0].Tilt, 26.565, 1e-3);
}

TEST(AdoptDefaultHeights, EachPlacementTakesTheRunningHeight) {
  PlacementList list;
  const float heights[] = {0.0f, 12.0f, -1.0f, 0.0f, 9.0f};
  for (int i = 0; i < 5; ++i) list[i].MountingHeight = heights[i];
  list.Count = 5;
  PlacementList wall = list;
  EXPECT_FLOAT_EQ(AdoptDefaultHeights(list, AimingRules::Ground, 8.0f), 9.0f);
  const float ground[] = {8.0f, 12.0f, 12.0f, 12.0f, 9.0f};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(list[i].MountingHeight, ground[i]) << i;
  // Before a wall 0 is a height of its own.
  EXPECT_FLOAT_EQ(AdoptDefaultHeights(wall, AimingRules::Wall, 0.0f), 9.0f);
  const float before[] = {0.0f, 12.0f, 12.0f, 0.0f, 9.0f};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(wall[i].MountingHeight, before[i]) << i;
}

TEST(Readouts, ThreeFiguresWithTheirNames) {
  EXPECT_EQ(CoordinateReadout("x", 1.5f), "x = 1.50");
  EXPECT_EQ(CoordinateReadout("y", -12.345f), "y = -12.3");
  EXPECT_EQ(AngleReadout("O", 45.0f), "O = 45.0\u00b0");
  EXPECT_EQ(AngleReadout("T", 26.565f), "T = 26.6\u00b0");
}

}  // namespace
}  // namespace veltaro
