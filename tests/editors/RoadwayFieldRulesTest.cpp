#include "engine/editors/RoadwayFieldRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace veltaro {
namespace {

// What a change should do; `value` is the setting afterwards (the default's when untouched).
struct Case {
  RoadwayField field;
  const char* text;
  bool remember, taken, restore, redraw;
  std::optional<float> value;
  const char* message = nullptr;
  MessageKind kind = MessageKind::Error;
};

const char* FieldName(RoadwayField f) {
  static const char* names[] = {"Lumens",  "MountHeight", "ArmLength",  "Tilt",
                                "Spacing", "LaneWidth",   "RoadLength", "Distance"};
  return names[static_cast<int>(f)];
}

TEST(RoadwayFieldRules, EachFieldTakesWhatItsRuleAllows) {
  using F = RoadwayField;
  const std::string tilt(kRoadwayTiltOutOfRange);
  const std::string height(kMountingHeightNotAboveGround);
  const Case cases[] = {
      // Accepted values go into the settings at once and redraw the plan.
      {F::MountHeight, "12.5", true, true, false, true, 12.5f},
      {F::ArmLength, "-2", true, true, false, true, -2.0f},
      {F::LaneWidth, "7.25", true, true, false, true, 7.25f},
      {F::RoadLength, "120", true, true, false, true, 120.0f},
      {F::Distance, ".5", true, true, false, true, 0.5f},
      // The mounting height must be above the ground.
      {F::MountHeight, "-3", false, false, true, false, std::nullopt, height.c_str()},
      {F::MountHeight, "-0", false, false, true, false, std::nullopt, height.c_str()},
      // ... but 0 is how 0.5 begins: it waits, and OK refuses it if it stays.
      {F::MountHeight, "0", false, false, false, false, std::nullopt},
      {F::MountHeight, "0.0", false, false, false, false, std::nullopt},
      {F::MountHeight, "0.5", true, true, false, true, 0.5f},
      {F::MountHeight, "0.0000000000000000000000000000000000000000000001", false, false, true,
       false, std::nullopt, height.c_str()},
      // The tilt from -90 to 90, both ends included, and it does not change the plan.
      {F::Tilt, "-45", true, true, false, false, -45.0f},
      {F::Tilt, "90", true, true, false, false, 90.0f},
      {F::Tilt, "-90", true, true, false, false, -90.0f},
      {F::Tilt, "90.01", false, false, true, false, std::nullopt, tilt.c_str(), MessageKind::Plain},
      {F::Tilt, "-91", false, false, true, false, std::nullopt, tilt.c_str(), MessageKind::Plain},
      // A spacing of 0 is remembered but not taken; a negative one is taken (OK refuses it).
      {F::Spacing, "0", true, false, false, false, std::nullopt},
      {F::Spacing, "-0.0", true, false, false, false, std::nullopt},
      {F::Spacing, "-5", true, true, false, true, -5.0f},
      {F::Spacing, "25", true, true, false, true, 25.0f},
      // Texts that are no number go back; numbers still being typed stay as they are.
      {F::MountHeight, "12a", false, false, true, false, std::nullopt},
      {F::Spacing, "1,5", false, false, true, false, std::nullopt},
      {F::RoadLength, "1e3", false, false, true, false, std::nullopt},
      {F::LaneWidth, "100000000000000000000000000000000000000000", false, false, true, false,
       std::nullopt},
      {F::Tilt, "-", false, false, false, false, std::nullopt},
      {F::MountHeight, "-", false, false, false, false, std::nullopt},
      {F::ArmLength, ".", false, false, false, false, std::nullopt},
      {F::Distance, "+", false, false, false, false, std::nullopt},
      {F::RoadLength, "", false, false, false, false, std::nullopt},
      // The lumens box filters only: its value is taken at OK.
      {F::Lumens, "7884.5", true, false, false, false, std::nullopt},
      {F::Lumens, "78x", false, false, true, false, std::nullopt},
      {F::Lumens, "", false, false, false, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(FieldName(c.field)) + " \"" + c.text + "\"");
    const RoadwaySettings before;
    RoadwaySettings road = before;
    const RoadwayFieldChange change = ApplyRoadwayFieldText(road, c.field, c.text);
    EXPECT_EQ(change.remember, c.remember);
    EXPECT_EQ(change.taken, c.taken);
    EXPECT_EQ(change.restore, c.restore);
    EXPECT_EQ(change.redraw, c.redraw);
    if (c.message) {
      ASSERT_TRUE(change.message.has_value());
      EXPECT_EQ(change.message->text, c.message);
      EXPECT_EQ(change.message->kind, c.kind);
    } else {
      EXPECT_FALSE(change.message.has_value());
    }
    // Only the field's own setting may change, and only when taken.
    RoadwaySettings expected = before;
    if (float* setting = RoadwaySettingOf(expected, c.field); setting && c.value)
      *setting = *c.value;
    for (int f = 1; f < kRoadwayFieldCount; ++f) {
      const auto field = static_cast<RoadwayField>(f);
      EXPECT_EQ(*RoadwaySettingOf(road, field), *RoadwaySettingOf(expected, field))
          << FieldName(field);
    }
  }
}

TEST(RoadwayFieldRules, FieldsOpenWithThreeFiguresAndTheTiltShort) {
  RoadwaySettings road;
  road.Tilt = 5.0f;
  road.IntsctnDistance = 12.0f;
  EXPECT_EQ(RoadwayFieldText(road, RoadwayField::MountHeight), "8.00");
  EXPECT_EQ(RoadwayFieldText(road, RoadwayField::ArmLength), "1.50");
  EXPECT_EQ(RoadwayFieldText(road, RoadwayField::Tilt), "5.0");
  EXPECT_EQ(RoadwayFieldText(road, RoadwayField::Spacing), "30.0");
  EXPECT_EQ(RoadwayFieldText(road, RoadwayField::LaneWidth), "10.0");
  EXPECT_EQ(RoadwayFieldText(road, RoadwayField::RoadLength), "60.0");
  EXPECT_EQ(RoadwayFieldText(road, RoadwayField::Distance), "12.0");
  EXPECT_EQ(RoadwayFieldText(road, RoadwayField::Lumens), "");
}

TEST(RoadwayFieldRules, EachFieldEditsItsOwnSetting) {
  RoadwaySettings road;
  EXPECT_EQ(RoadwaySettingOf(road, RoadwayField::MountHeight), &road.MountingHeight);
  EXPECT_EQ(RoadwaySettingOf(road, RoadwayField::ArmLength), &road.ArmLength);
  EXPECT_EQ(RoadwaySettingOf(road, RoadwayField::Tilt), &road.Tilt);
  EXPECT_EQ(RoadwaySettingOf(road, RoadwayField::Spacing), &road.Spacing);
  EXPECT_EQ(RoadwaySettingOf(road, RoadwayField::LaneWidth), &road.LaneWidth);
  EXPECT_EQ(RoadwaySettingOf(road, RoadwayField::RoadLength), &road.RoadLength);
  EXPECT_EQ(RoadwaySettingOf(road, RoadwayField::Distance), &road.IntsctnDistance);
  EXPECT_EQ(RoadwaySettingOf(road, RoadwayField::Lumens), nullptr);
}

}  // namespace
}  // namespace veltaro
