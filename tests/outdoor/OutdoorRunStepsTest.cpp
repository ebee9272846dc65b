#include "engine/outdoor/OutdoorRunSteps.h"

#include <gtest/gtest.h>

#include <memory>

namespace veltaro {
namespace {

TEST(ApplySportsFieldChoice, EachSportsArea) {
  struct Case {
    SportsType sport;
    float width, length;
  };
  // Tennis with 3 courts, volleyball with 2, basketball with 1.
  const Case cases[] = {
      {SportsType::Tennis, 30.0f, 46.8f},          {SportsType::Volleyball, 24.0f, 27.0f},
      {SportsType::FootballTrack, 180.0f, 100.0f}, {SportsType::Basketball, 31.5f, 22.5f},
      {SportsType::Football, 110.0f, 75.0f},
  };
  for (const Case& c : cases) {
    auto model = std::make_unique<ProjectModel>();
    ASSERT_TRUE(ApplySportsFieldChoice(*model, c.sport, 3, 2, 1));
    SCOPED_TRACE(Code(c.sport));
    EXPECT_EQ(model->SportsType, c.sport);
    EXPECT_FLOAT_EQ(model->OutdoorAreaWidth, c.width);
    EXPECT_FLOAT_EQ(model->OutdoorAreaLength, c.length);
    // All three counts are stored whatever the sport.
    EXPECT_EQ(model->TennisNumCourts, 3);
    EXPECT_EQ(model->VolleyBallNumCourts, 2);
    EXPECT_EQ(model->BasketBallNumCourts, 1);
  }
}

TEST(ApplySportsFieldChoice, ASportWithoutItsCountIsRefused) {
  auto model = std::make_unique<ProjectModel>();
  model->OutdoorAreaWidth = 110.0f;
  const Status refused = ApplySportsFieldChoice(*model, SportsType::Volleyball, 2, 0, 2);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.message.text, kChooseNumberOfCourts);
  EXPECT_EQ(model->SportsType, SportsType::Tennis);
  EXPECT_FLOAT_EQ(model->OutdoorAreaWidth, 110.0f);
  // Another sport's missing count is no matter: it stays 0.
  ASSERT_TRUE(ApplySportsFieldChoice(*model, SportsType::Football, 2, 0, 2));
  EXPECT_EQ(model->VolleyBallNumCourts, 0);
}

TEST(AdoptArea, TheDialogsDimensionsBecomeTheKindsOwn) {
  auto model = std::make_unique<ProjectModel>();
  model->OutdoorAreaWidth = 40.0f;
  model->OutdoorAreaLength = 25.0f;
  AdoptCustomArea(*model);
  EXPECT_FLOAT_EQ(model->Custom.Width, 40.0f);
  EXPECT_FLOAT_EQ(model->Custom.Length, 25.0f);
  AdoptBuildingWall(*model);
  EXPECT_FLOAT_EQ(model->Building.Width, 40.0f);
  EXPECT_FLOAT_EQ(model->Building.Height, 25.0f);
}

}  // namespace
}  // namespace veltaro
