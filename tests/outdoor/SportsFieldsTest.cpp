#include "engine/outdoor/SportsFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/outdoor/CourtBoundaryArea.h"
#include "engine/outdoor/OutdoorCalculationArea.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

TEST(SportsFieldArea, EveryCourtCount) {
  struct Case {
    SportsType sport;
    int courts;
    float width, length;
  };
  const Case cases[] = {
      {SportsType::Tennis, 1, 30, 18},
      {SportsType::Tennis, 2, 30, 32.4f},
      {SportsType::Tennis, 3, 30, 46.8f},
      {SportsType::Tennis, 4, 30, 61.2f},
      {SportsType::Volleyball, 1, 24, 15},
      {SportsType::Volleyball, 2, 24, 27},
      {SportsType::Volleyball, 3, 24, 39},
      {SportsType::Basketball, 1, 31.5f, 22.5f},
      {SportsType::Basketball, 2, 31.5f, 41.25f},
      {SportsType::Basketball, 3, 31.5f, 60},
      {SportsType::FootballTrack, 1, 180, 100},
      {SportsType::Football, 1, 110, 75},
  };
  for (const Case& c : cases) {
    const OutdoorArea area = SportsFieldArea(c.sport, c.courts);
    EXPECT_EQ(area, (OutdoorArea{0, 0, c.width, c.length})) << Code(c.sport) << " x " << c.courts;
  }
}

TEST(CourtRectangle, CourtsStackUpTheField) {
  EXPECT_EQ(CourtRectangle(SportsType::Tennis, 0), (OutdoorArea{3.3f, 3.6f, 23.4f, 10.8f}));
  EXPECT_EQ(CourtRectangle(SportsType::Tennis, 1), (OutdoorArea{3.3f, 18.0f, 23.4f, 10.8f}));
  EXPECT_EQ(CourtRectangle(SportsType::Tennis, 2), (OutdoorArea{3.3f, 32.4f, 23.4f, 10.8f}));
  EXPECT_EQ(CourtRectangle(SportsType::Volleyball, 2), (OutdoorArea{3, 27, 18, 9}));
  EXPECT_EQ(CourtRectangle(SportsType::Basketball, 1), (OutdoorArea{2.25f, 22.5f, 27, 15}));
  EXPECT_EQ(CourtRectangle(SportsType::FootballTrack, 0), (OutdoorArea{40, 17.5f, 100, 65}));
  EXPECT_EQ(CourtRectangle(SportsType::Football, 0), (OutdoorArea{5, 5, 100, 65}));
}

// Records what it was asked and answers with a fixed item.
struct Chooser {
  explicit Chooser(int a = 0) : answer(a) {}
  int answer;
  int calls = 0;
  std::vector<std::string> items;
  CourtChooser Callback() {
    return [this](const std::vector<std::string>& offered) {
      ++calls;
      items = offered;
      return answer;
    };
  }
};

TEST(SetCourtBoundaryArea, ThreeTennisCourtsFromTheTop) {
  const std::vector<std::string> items{"1 - Top Court", "2 - Center Court", "3 - Bottom Court"};
  const float originY[] = {32.4f, 18.0f, 3.6f};
  for (int k = 0; k < 3; ++k) {
    Chooser chooser{k};
    EXPECT_EQ(SetCourtBoundaryArea(SportsType::Tennis, 3, chooser.Callback()),
              (OutdoorArea{3.3f, originY[k], 23.4f, 10.8f}));
    EXPECT_EQ(chooser.calls, 1);
    EXPECT_EQ(chooser.items, items);
  }
}

TEST(SetCourtBoundaryArea, BasketballAndVolleyball) {
  Chooser top{0}, bottom{1};
  EXPECT_EQ(SetCourtBoundaryArea(SportsType::Basketball, 2, top.Callback()).OriginY, 22.5f);
  EXPECT_EQ(SetCourtBoundaryArea(SportsType::Basketball, 2, bottom.Callback()).OriginY, 3.75f);
  EXPECT_EQ(top.items, (std::vector<std::string>{"1 - Top Court", "2 - Bottom Court"}));
  Chooser none;
  EXPECT_EQ(SetCourtBoundaryArea(SportsType::Basketball, 1, none.Callback()),
            (OutdoorArea{2.25f, 3.75f, 27, 15}));
  EXPECT_EQ(SetCourtBoundaryArea(SportsType::Volleyball, 1, none.Callback()),
            (OutdoorArea{3, 3, 18, 9}));
  EXPECT_EQ(none.calls, 0);
  Chooser middle{1};
  EXPECT_EQ(SetCourtBoundaryArea(SportsType::Volleyball, 3, middle.Callback()),
            (OutdoorArea{3, 15, 18, 9}));
}

TEST(SetCourtBoundaryArea, FootballFields) {
  Chooser none;
  EXPECT_EQ(SetCourtBoundaryArea(SportsType::Football, 1, none.Callback()),
            (OutdoorArea{5, 5, 100, 65}));
  EXPECT_EQ(none.calls, 0);
  Chooser pitch{0}, track{1};
  EXPECT_EQ(SetCourtBoundaryArea(SportsType::FootballTrack, 1, pitch.Callback()),
            (OutdoorArea{40, 17.5f, 100, 65}));
  EXPECT_EQ(SetCourtBoundaryArea(SportsType::FootballTrack, 1, track.Callback()),
            (OutdoorArea{5, 5, 170, 90}));
  EXPECT_EQ(track.items,
            (std::vector<std::string>{"Football Pitch", "Football Pitch + Athletics Track"}));
}

TEST(SetCourtBoundaryArea, UnansweredOrOddChoicesTakeTheFirstItem) {
  EXPECT_EQ(SetCourtBoundaryArea(SportsType::Tennis, 4, nullptr).OriginY,
            CourtRectangle(SportsType::Tennis, 3).OriginY);
  for (int answer : {-1, 4, 99}) {
    Chooser odd{answer};
    EXPECT_EQ(SetCourtBoundaryArea(SportsType::Tennis, 4, odd.Callback()).OriginY,
              CourtRectangle(SportsType::Tennis, 3).OriginY);
  }
  EXPECT_EQ(WhichCourtItems(4),
            (std::vector<std::string>{"1 - Top Court", "2", "3", "4 - Bottom Court"}));
  // No courts (a project without the count): no question, the first court.
  Chooser none;
  EXPECT_EQ(SetCourtBoundaryArea(SportsType::Tennis, 0, none.Callback()),
            CourtRectangle(SportsType::Tennis, 0));
  EXPECT_EQ(none.calls, 0);
}

TEST(CourtBoundaryChoices, OnlyASportsFieldWithAChoiceAsks) {
  auto model = testing::NewModel(10, 10);
  model->TennisNumCourts = 3;
  model->BasketBallNumCourts = 1;
  const std::vector<std::string> courts{"1 - Top Court", "2 - Center Court", "3 - Bottom Court"};
  EXPECT_EQ(CourtBoundaryChoices(*model, CalcKind::Tennis, true), courts);
  EXPECT_TRUE(CourtBoundaryChoices(*model, CalcKind::Tennis, false).empty());
  EXPECT_EQ(CourtBoundaryChoices(*model, CalcKind::FootballTrack, true), FootballTrackAreaItems());
  for (CalcKind kind : {CalcKind::Basketball, CalcKind::Football, CalcKind::CustomArea,
                        CalcKind::Roadway, CalcKind::IndoorPointByPoint})
    EXPECT_TRUE(CourtBoundaryChoices(*model, kind, true).empty()) << static_cast<int>(kind);
}

TEST(OutdoorKindOf, FollowsTheOutdoorChoice) {
  auto model = testing::NewModel(10, 10);
  model->OutDoorType = FromCode<OutdoorType>(0);
  model->SportsType = SportsType::Basketball;
  EXPECT_EQ(OutdoorKindOf(*model), CalcKind::Basketball);
  model->OutDoorType = FromCode<OutdoorType>(1);
  EXPECT_EQ(OutdoorKindOf(*model), CalcKind::Roadway);
  model->OutDoorType = FromCode<OutdoorType>(3);
  EXPECT_EQ(OutdoorKindOf(*model), CalcKind::BuildingExterior);
}

}  // namespace
}  // namespace veltaro
