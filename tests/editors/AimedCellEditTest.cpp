#include "engine/editors/AimedCellEdit.h"

#include <gtest/gtest.h>

#include <string>

namespace veltaro {
namespace {

using Action = PlacementCellEdit::Action;

struct Case {
  AimedCell cell;
  AimingRules rules;
  bool finished;
  const char* text;
  Action action;
  double value;
  std::string_view message;
};

TEST(AimedCellEdit, RulesOfEachCell) {
  const auto G = AimingRules::Ground;
  const auto W = AimingRules::Wall;
  const std::string_view none;
  const Case cases[] = {
      {AimedCell::X, G, false, "", Action::Ignore, 0, none},
      {AimedCell::X, G, false, "-", Action::Ignore, 0, none},
      {AimedCell::Y, G, false, "+", Action::Ignore, 0, none},
      {AimedCell::X, G, false, ".", Action::Ignore, 0, none},
      // Positions take any number, even off the area; a letter is refused aloud.
      {AimedCell::X, G, false, "-12.5", Action::Accept, -12.5, none},
      {AimedCell::Y, G, false, "1e3", Action::Restore, 0, kRealNumbersPlease},
      {AimedCell::X, G, false, "2a", Action::Restore, 0, kRealNumbersPlease},
      // The other cells put a letter back silently.
      {AimedCell::Height, G, false, "8x", Action::Restore, 0, none},
      {AimedCell::Orientation, G, false, "x", Action::Restore, 0, none},
      {AimedCell::Tilt, G, false, "4,5", Action::Restore, 0, none},
      // Heights above ground; "0" may still become "0.5" while typing.
      {AimedCell::Height, G, false, "12", Action::Accept, 12, none},
      {AimedCell::Height, G, false, "-1", Action::Restore, 0, kHeightNotAboveGround},
      {AimedCell::Height, G, false, "0", Action::Ignore, 0, none},
      {AimedCell::Height, G, false, "0.0", Action::Ignore, 0, none},
      {AimedCell::Height, G, true, "0", Action::Restore, 0, kHeightNotAboveGround},
      {AimedCell::Height, G, false, "-0", Action::Restore, 0, kHeightNotAboveGround},
      // Before a wall a floodlight may stand on the ground.
      {AimedCell::Height, W, true, "0", Action::Accept, 0, none},
      {AimedCell::Height, W, false, "-0.5", Action::Restore, 0, kHeightNotAboveGround},
      {AimedCell::Orientation, G, false, "-180", Action::Accept, -180, none},
      {AimedCell::Orientation, G, false, "180", Action::Accept, 180, none},
      {AimedCell::Orientation, G, false, "181", Action::Restore, 0, kOrientationOutOfRange},
      {AimedCell::Orientation, W, false, "-200", Action::Restore, 0, kOrientationOutOfRange},
      {AimedCell::Tilt, G, false, "90", Action::Accept, 90, none},
      {AimedCell::Tilt, G, false, "0", Action::Accept, 0, none},
      {AimedCell::Tilt, G, false, "90.5", Action::Restore, 0, kTiltOutOfRange},
      {AimedCell::Tilt, W, false, "-1", Action::Restore, 0, kTiltOutOfRange},
      {AimedCell::Tilt, G, true, "N/A", Action::Ignore, 0, none},
      // A cell left empty or with a lone sign shows its value again.
      {AimedCell::X, G, true, "", Action::Restore, 0, none},
      {AimedCell::Orientation, G, true, "-", Action::Restore, 0, none},
      {AimedCell::X, G, true, ".", Action::Restore, 0, kRealNumbersPlease},
  };
  for (const Case& c : cases) {
    const PlacementCellEdit e = EvaluateAimedCellEdit(c.cell, c.text, c.rules, c.finished);
    SCOPED_TRACE(std::string("\"") + c.text + "\" in cell " + std::to_string(int(c.cell)) +
                 (c.finished ? ", left" : ""));
    EXPECT_EQ(e.action, c.action);
    EXPECT_EQ(e.message, c.message);
    if (c.action == Action::Accept) {
      EXPECT_DOUBLE_EQ(e.value, c.value);
    }
  }
}

}  // namespace
}  // namespace veltaro
