#include "engine/printing/ReportPages.h"

#include <gtest/gtest.h>

#include "engine/outdoor/OutdoorCalculationArea.h"
#include "tests/printing/PrintFixtures.h"

namespace veltaro {
namespace {

TEST(PageTitle, NamesOneCourtOrSeveral) {
  const auto owner = std::make_unique<ProjectModel>();
  ProjectModel& model = *owner;
  model.TennisNumCourts = 1;
  model.VolleyBallNumCourts = 3;
  model.BasketBallNumCourts = 1;
  EXPECT_EQ(PageTitle(model, CalcKind::Tennis), "Tennis Court");
  EXPECT_EQ(PageTitle(model, CalcKind::Volleyball), "Volleyball Courts");
  EXPECT_EQ(PageTitle(model, CalcKind::Basketball), "Basketball Court");
  model.TennisNumCourts = 2;
  EXPECT_EQ(PageTitle(model, CalcKind::Tennis), "Tennis Courts");
  EXPECT_EQ(PageTitle(model, CalcKind::IndoorPointByPoint), "Point-by-Point Layout");
  EXPECT_EQ(PageTitle(model, CalcKind::FootballTrack), "Football Field + Running Track");
  EXPECT_EQ(PageTitle(model, CalcKind::CustomArea), "Custom Horizontal Area");
}

TEST(PageHasLuminaires, TheRoadwayCountsTheLuminairesItsArrangementGenerates) {
  const std::unique_ptr<ProjectModel> model = testing::LoadExample();
  // The example stores no roadway placements; its arrangement makes them.
  ASSERT_EQ(model->List(CalcKind::Roadway).Count, 0);
  EXPECT_TRUE(PageHasLuminaires(*model, CalcKind::Roadway));
  EXPECT_TRUE(PageHasLuminaires(*model, CalcKind::Tennis));

  model->Slots[26] = SlotPhotometry{};
  EXPECT_FALSE(PageHasLuminaires(*model, CalcKind::Roadway));
  model->List(CalcKind::Tennis).Count = 0;
  EXPECT_FALSE(PageHasLuminaires(*model, CalcKind::Tennis));
}

// The area every page recalculates over, as the report's page table gives it.
TEST(ReportAreas, EachKindIsCalculatedOverTheAreaOfItsPage) {
  const std::unique_ptr<ProjectModel> model = testing::LoadExample();
  model->SportsCalcCBA = false;
  struct Case {
    CalcKind kind;
    int courts;
    RoadwayArrangement arrangement;
    float width, height;
  };
  const Case cases[] = {
      {CalcKind::Tennis, 1, {}, 30.0f, 18.0f},
      {CalcKind::Tennis, 2, {}, 30.0f, 32.4f},
      {CalcKind::Tennis, 3, {}, 30.0f, 46.8f},
      {CalcKind::Tennis, 4, {}, 30.0f, 61.2f},
      {CalcKind::Volleyball, 1, {}, 24.0f, 15.0f},
      {CalcKind::Volleyball, 3, {}, 24.0f, 39.0f},
      {CalcKind::Basketball, 2, {}, 31.5f, 41.25f},
      {CalcKind::Basketball, 3, {}, 31.5f, 60.0f},
      {CalcKind::Football, 1, {}, 110.0f, 75.0f},
      {CalcKind::FootballTrack, 1, {}, 180.0f, 100.0f},
      {CalcKind::Roadway, 1, RoadwayArrangement::Stagger, 60.0f, 10.0f},
      {CalcKind::Roadway, 1, RoadwayArrangement::CrossRoad, 130.0f, 130.0f},
      {CalcKind::CustomArea, 1, {}, 40.0f, 25.0f},
      {CalcKind::BuildingExterior, 1, {}, 30.0f, 15.0f},
  };
  for (const Case& c : cases) {
    model->TennisNumCourts = model->VolleyBallNumCourts = model->BasketBallNumCourts = c.courts;
    model->RoadWay.Arrangement = c.arrangement;
    const OutdoorArea area = OutdoorCalculationArea(*model, c.kind, nullptr);
    EXPECT_EQ(area.OriginX, 0.0f);
    EXPECT_EQ(area.OriginY, 0.0f);
    EXPECT_FLOAT_EQ(area.Width, c.width) << Info(c.kind).label << ", " << c.courts;
    EXPECT_FLOAT_EQ(area.Height, c.height) << Info(c.kind).label << ", " << c.courts;
  }
}

}  // namespace
}  // namespace veltaro
