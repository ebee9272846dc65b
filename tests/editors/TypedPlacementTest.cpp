#include "engine/editors/TypedPlacement.h"

#include <gtest/gtest.h>

namespace veltaro {
namespace {

using Outcome = TypedPlacement::Outcome;

TEST(TypedPlacement, IndoorsAsTheCellsAndAClickWouldHaveIt) {
  const PlacementCellLimits room{4.0, 6.0, 2.7};
  const struct {
    const char* x;
    const char* y;
    std::uint8_t type;
    int count;
    Outcome outcome;
    float px, py;
    int cell;
    const char* message;
  } cases[] = {
      {"1.5", "2", 3, 0, Outcome::Placed, 1.5f, 2.0f, -1, ""},
      // Beyond a wall, at the wall, as the table's cells take it.
      {"9", "-1", 1, 5, Outcome::Placed, 4.0f, 0.0f, -1, ""},
      {"", "2", 1, 0, Outcome::Wait, 0, 0, -1, ""},
      {"1", "-", 1, 0, Outcome::Wait, 0, 0, -1, ""},
      {"1a", "2", 1, 0, Outcome::Refused, 0, 0, 0, "Real numbers, please!"},
      {"1", "2,5", 1, 0, Outcome::Refused, 0, 0, 1, "Real numbers, please!"},
      {"1", "2", 0, 0, Outcome::Refused, 0, 0, -1,
       "Please select the type of the luminaire first."},
      // The 101st: refused with the beep only, as a click is.
      {"1", "2", 1, 100, Outcome::Refused, 0, 0, -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + ", " + c.y);
    const TypedPlacement t = TypedIndoorPlacement(c.x, c.y, room, c.type, c.count);
    EXPECT_EQ(t.outcome, c.outcome);
    EXPECT_EQ(t.message, c.message);
    if (c.outcome == Outcome::Refused) {
      EXPECT_EQ(t.cell, c.cell);
    }
    if (c.outcome != Outcome::Placed) continue;
    EXPECT_EQ(t.placement.x, c.px);
    EXPECT_EQ(t.placement.y, c.py);
    EXPECT_EQ(t.placement.MountingHeight, 2.7f);
    EXPECT_EQ(t.placement.Orientation, 0.0f);
    EXPECT_EQ(t.placement.Tilt, 0.0f);
    EXPECT_EQ(t.placement.Slot, c.type);
  }
}

TEST(TypedPlacement, OutdoorsAnyPositionAtTheDefaultHeight) {
  const TypedPlacement far = TypedAimedPlacement("-12.5", "140", AimingRules::Ground, 9.0f, 28, 3);
  ASSERT_EQ(far.outcome, Outcome::Placed);
  EXPECT_EQ(far.placement.x, -12.5f);
  EXPECT_EQ(far.placement.y, 140.0f);
  EXPECT_EQ(far.placement.MountingHeight, 9.0f);
  EXPECT_EQ(far.placement.Slot, 28);
  EXPECT_EQ(TypedAimedPlacement("x", "1", AimingRules::Wall, 0.0f, 31, 0).cell, 0);
  EXPECT_EQ(TypedAimedPlacement("1", "", AimingRules::Wall, 0.0f, 31, 0).outcome, Outcome::Wait);
  EXPECT_EQ(TypedAimedPlacement("1", "2", AimingRules::Ground, 9.0f, 0, 0).message,
            kSelectATypeFirst);
}

}  // namespace
}  // namespace veltaro
