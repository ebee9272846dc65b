#include <gtest/gtest.h>

#include "engine/editors/PlacementPicking.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::Lum;

PlacementList ThreeInARow() {
  PlacementList l;
  // The third, 10 m up at (20, 0), is aimed at (20, 10): tan 45 = 10 / 10.
  testing::Append(l, Lum(0, 0, 8));
  testing::Append(l, Lum(10, 0, 8));
  testing::Append(l, Lum(20, 0, 10, 0, 45));
  return l;
}

TEST(PlacementPicking, PressesPickAddTakeAwayAndDrop) {
  const PlacementList list = ThreeInARow();
  PlacementPicking picking;
  struct Press {
    const char* what;
    float x, y;
    bool adding;
    bool taken;
    std::vector<int> picked;
  };
  const Press presses[] = {
      {"on the first", 0.2f, 0.1f, false, true, {0}},
      {"Ctrl on the second", 9.9f, 0.0f, true, true, {0, 1}},
      {"on a picked one keeps the pick", 0.0f, 0.0f, false, true, {0, 1}},
      {"Ctrl on a picked one takes it away", 0.0f, 0.0f, true, true, {1}},
      {"Ctrl on nothing keeps the pick", 5.0f, 5.0f, true, false, {1}},
      {"on nothing drops it", 5.0f, 5.0f, false, false, {}},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(picking.Press(list, p.x, p.y, 0.5f, p.adding), p.taken);
    EXPECT_EQ(picking.Picked(), p.picked);
    picking.EndDrag();
  }
}

TEST(PlacementPicking, ADragMovesThePickedOnesOrTheAimingPointPressed) {
  const PlacementList list = ThreeInARow();
  PlacementPicking picking;
  ASSERT_TRUE(picking.Press(list, 0, 0, 0.5f, false));
  ASSERT_TRUE(picking.Press(list, 10, 0, 0.5f, true));
  ASSERT_TRUE(picking.Dragging());
  PlacementList moved = picking.DraggedBy({1.5f, 2.0f}, {});
  EXPECT_EQ(picking.Dragged(), (std::vector<int>{0, 1}));
  EXPECT_EQ(moved[0].x, 1.5f);
  EXPECT_EQ(moved[1].y, 2.0f);
  EXPECT_EQ(moved[2].x, 20.0f);
  EXPECT_TRUE(picking.EndDrag());
  EXPECT_FALSE(picking.EndDrag());

  // Without aiming points shown the arrow's tip is nothing to press.
  EXPECT_FALSE(picking.Press(list, 20, 10, 0.5f, false));
  const PlacementPicking::AimingPoints ground{AimingRules::Ground, 0.0f};
  ASSERT_TRUE(picking.Press(list, 20.1f, 9.9f, 0.5f, false, ground));
  EXPECT_EQ(picking.Picked(), std::vector<int>{2});
  EXPECT_EQ(picking.Dragged(), std::vector<int>{2});
  // The point to (30, 0): a quarter turn clockwise, still 10 m away over 10 m of height.
  moved = picking.DraggedBy({10.0f, -10.0f}, {});
  EXPECT_EQ(moved[2].x, 20.0f);
  EXPECT_NEAR(moved[2].Orientation, 90.0f, 1e-3f);
  EXPECT_NEAR(moved[2].Tilt, 45.0f, 1e-3f);
}

TEST(PlacementPicking, ANudgeMovesThePickedOnesByWholeSteps) {
  const PlacementList list = ThreeInARow();
  PlacementPicking picking;
  EXPECT_EQ(picking.Nudged(list, {0.5f, 0.0f}, {})[0].x, 0.0f);  // nothing picked
  picking.Press(list, 10, 0, 0.5f, false);
  picking.EndDrag();
  DragOptions grid;
  grid.snapStep = 4.0f;  // a nudge lands off the grid as it must
  const PlacementList nudged = picking.Nudged(list, {0.5f, -0.25f}, grid);
  EXPECT_EQ(nudged[1].x, 10.5f);
  EXPECT_EQ(nudged[1].y, -0.25f);
  EXPECT_EQ(nudged[0].x, 0.0f);
  picking.Clear();
  EXPECT_TRUE(picking.Picked().empty());
}

}  // namespace
}  // namespace veltaro
