#include "engine/editors/RoadwayCommit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/outdoor/RoadwayLayout.h"

namespace veltaro {
namespace {

class RoadwayCommitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = std::make_unique<ProjectModel>();
    model->Slots[kRoadwaySlot].FileName = "/x/road.ies";
    model->Slots[kRoadwaySlot].LumensPerLamp = 8000.0f;
    model->Slots[kRoadwaySlot].UserLumens = 8000.0f;
    model->Slots[kRoadwaySlot].LumenScale = 1.0f;
  }
  std::unique_ptr<ProjectModel> model;
};

void ExpectSamePlacements(const PlacementList& got, const PlacementList& want) {
  ASSERT_EQ(got.Count, want.Count);
  for (int i = 0; i < got.Count; ++i) {
    EXPECT_EQ(got[i].x, want[i].x) << i;
    EXPECT_EQ(got[i].y, want[i].y) << i;
    EXPECT_EQ(got[i].MountingHeight, want[i].MountingHeight) << i;
    EXPECT_EQ(got[i].Orientation, want[i].Orientation) << i;
    EXPECT_EQ(got[i].Tilt, want[i].Tilt) << i;
    EXPECT_EQ(got[i].Slot, want[i].Slot) << i;
  }
}

TEST_F(RoadwayCommitTest, GeneratesThePlacementsAndSetsTheRoadAsTheArea) {
  struct Case {
    RoadwayArrangement arrangement;
    float length, width;
    float areaWidth, areaHeight;
  };
  const Case cases[] = {
      {RoadwayArrangement::Stagger, 80.0f, 12.0f, 80.0f, 12.0f},
      {RoadwayArrangement::CrossRoad, 40.0f, 7.0f, 87.0f, 87.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.arrangement));
    RoadwaySettings road;
    road.Arrangement = c.arrangement;
    road.RoadLength = c.length;
    road.LaneWidth = c.width;
    road.Spacing = 20.0f;
    road.Tilt = 10.0f;
    road.BeyondLeft = false;
    std::string lumens = "6000";
    ASSERT_TRUE(CommitRoadway(*model, road, lumens));
    EXPECT_EQ(model->RoadWay.Arrangement, c.arrangement);
    EXPECT_FALSE(model->RoadWay.BeyondLeft);
    EXPECT_EQ(model->RoadWay.RoadLength, c.length);
    EXPECT_EQ(model->RoadWay.Tilt, 10.0f);
    const Result<PlacementList> want = GenerateRoadwayPlacements(road);
    ASSERT_TRUE(want.ok());
    ASSERT_GT(want->Count, 0);
    ExpectSamePlacements(model->List(CalcKind::Roadway), want.value());
    // The calculation that follows covers the road.
    const Result<CalculationRequest> request = BuildCalculationRequest(*model, CalcKind::Roadway);
    ASSERT_TRUE(request.ok()) << request.message().text;
    EXPECT_EQ(request->Area, (OutdoorArea{0.0f, 0.0f, c.areaWidth, c.areaHeight}));
    EXPECT_EQ(model->Slots[kRoadwaySlot].UserLumens, 6000.0f);
    EXPECT_FLOAT_EQ(model->Slots[kRoadwaySlot].LumenScale, 0.75f);
  }
}

TEST_F(RoadwayCommitTest, AnEmptyLumensBoxTakesTheFilesLumens) {
  model->Slots[kRoadwaySlot].UserLumens = 4000.0f;
  std::string lumens;
  ASSERT_TRUE(CommitRoadway(*model, RoadwaySettings{}, lumens));
  EXPECT_EQ(lumens, "8000");
  EXPECT_EQ(model->Slots[kRoadwaySlot].UserLumens, 8000.0f);
  EXPECT_EQ(model->Slots[kRoadwaySlot].LumenScale, 1.0f);
}

TEST_F(RoadwayCommitTest, RefusalsNameTheirFieldAndLeaveTheModel) {
  struct Case {
    const char* what;
    void (*edit)(RoadwaySettings&);
    const char* lumens;
    std::string message;
    std::optional<RoadwayField> field;
    MessageKind kind = MessageKind::Error;
  };
  const Case cases[] = {
      {"lumens 0", [](RoadwaySettings&) {}, "0", std::string(kRoadwayLumensNotPositive),
       RoadwayField::Lumens},
      {"lumens a sign", [](RoadwaySettings&) {}, "-", std::string(kRoadwayLumensNotPositive),
       RoadwayField::Lumens},
      {"lumens beyond single precision", [](RoadwaySettings&) {},
       "1000000000000000000000000000000000000000", std::string(kRoadwayLumensNotPositive),
       RoadwayField::Lumens},
      {"height 0", [](RoadwaySettings& r) { r.MountingHeight = 0.0f; }, "7000",
       std::string(kMountingHeightNotAboveGround), RoadwayField::MountHeight},
      {"tilt 95", [](RoadwaySettings& r) { r.Tilt = 95.0f; }, "7000",
       std::string(kRoadwayTiltOutOfRange), RoadwayField::Tilt, MessageKind::Plain},
      {"spacing 0", [](RoadwaySettings& r) { r.Spacing = 0.0f; }, "7000",
       std::string(kSpacingNotPositive), RoadwayField::Spacing},
      {"spacing -5", [](RoadwaySettings& r) { r.Spacing = -5.0f; }, "7000",
       std::string(kSpacingNotPositive), RoadwayField::Spacing},
      {"lane width 0", [](RoadwaySettings& r) { r.LaneWidth = 0.0f; }, "7000",
       std::string(kLaneWidthNotPositive), RoadwayField::LaneWidth},
      {"road length -1", [](RoadwaySettings& r) { r.RoadLength = -1.0f; }, "7000",
       std::string(kRoadLengthNotPositive), RoadwayField::RoadLength},
      {"120 luminaires", [](RoadwaySettings& r) { r.Spacing = 1.0f; }, "7000",
       "This arrangement needs 120 luminaires; at most 100 fit.", RoadwayField::Spacing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProjectModel before = *model;
    RoadwaySettings road;
    road.Arrangement = RoadwayArrangement::SingleSide;
    c.edit(road);
    std::string lumens = c.lumens;
    std::optional<RoadwayField> field;
    const Status s = CommitRoadway(*model, road, lumens, &field);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.message.text, c.message);
    EXPECT_EQ(s.message.kind, c.kind);
    EXPECT_EQ(field, c.field);
    EXPECT_EQ(model->List(CalcKind::Roadway).Count, before.List(CalcKind::Roadway).Count);
    EXPECT_EQ(model->RoadWay.Spacing, before.RoadWay.Spacing);
    EXPECT_EQ(model->Slots[kRoadwaySlot].UserLumens, 8000.0f);
  }
}

TEST_F(RoadwayCommitTest, WithoutAFileNothingElseIsAsked) {
  model->Slots[kRoadwaySlot].FileName.clear();
  RoadwaySettings road;
  road.MountingHeight = -1.0f;
  std::string lumens = "x";
  std::optional<RoadwayField> field = RoadwayField::Tilt;
  const Status s = CommitRoadway(*model, road, lumens, &field);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message.text, "Please select an IES File for the Luminaire Type");
  EXPECT_EQ(s.message.kind, MessageKind::Error);
  EXPECT_FALSE(field.has_value());
  EXPECT_EQ(model->List(CalcKind::Roadway).Count, 0);
}

}  // namespace
}  // namespace veltaro
