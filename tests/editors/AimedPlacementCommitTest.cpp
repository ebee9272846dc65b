#include "engine/editors/AimedPlacementCommit.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/editors/PlacementListEdit.h"
#include "engine/outdoor/OutdoorCalculationArea.h"
#include "engine/outdoor/OutdoorRunSteps.h"

namespace veltaro {
namespace {

class AimedPlacementCommitTest : public ::testing::Test {
 protected:
  void SetUp() override { model = std::make_unique<ProjectModel>(); }
  void Place(CalcKind kind, int type) {
    LuminairePlacement p;
    p.Slot = static_cast<std::uint8_t>(type);
    p.MountingHeight = 8.0f;
    AppendPlacement(model->List(kind), p);
  }
  void GiveFile(int slot, float lumensPerLamp) {
    model->Slots[slot].FileName = "/x/flood.ies";
    model->Slots[slot].LumensPerLamp = lumensPerLamp;
  }
  std::unique_ptr<ProjectModel> model;
  std::array<std::string, 4> lumens{};
};

TEST_F(AimedPlacementCommitTest, ASportsFieldTakesTheCourtBoundaryBox) {
  model->OutDoorType = OutdoorType::SportsField;
  ASSERT_TRUE(ApplySportsFieldChoice(*model, SportsType::Tennis, 3, 2, 2));
  Place(CalcKind::Tennis, 6);
  Place(CalcKind::Tennis, 7);
  GiveFile(6, 20000.0f);
  GiveFile(7, 10000.0f);
  lumens = {"30000", "", "", ""};
  ASSERT_TRUE(CommitOutdoorPlacements(*model, lumens, true));
  EXPECT_TRUE(model->SportsCalcCBA);
  EXPECT_FLOAT_EQ(model->Slots[6].LumenScale, 1.5f);
  EXPECT_EQ(lumens[1], "10000");
  // What the editor then asks, once the commit holds.
  EXPECT_EQ(CourtBoundaryChoices(*model, CalcKind::Tennis, model->SportsCalcCBA),
            (std::vector<std::string>{"1 - Top Court", "2 - Center Court", "3 - Bottom Court"}));

  // Without the box: the whole field, and nothing to ask.
  ASSERT_TRUE(CommitOutdoorPlacements(*model, lumens, false));
  EXPECT_FALSE(model->SportsCalcCBA);
  EXPECT_TRUE(CourtBoundaryChoices(*model, CalcKind::Tennis, model->SportsCalcCBA).empty());
}

TEST_F(AimedPlacementCommitTest, TheCustomAreaLeavesTheSportsChoiceAlone) {
  model->SportsCalcCBA = true;
  model->OutDoorType = OutdoorType::CustomArea;
  model->OutdoorAreaWidth = 40.0f;
  model->OutdoorAreaLength = 25.0f;
  AdoptCustomArea(*model);
  Place(CalcKind::CustomArea, 30);
  GiveFile(30, 1000.0f);
  ASSERT_TRUE(CommitOutdoorPlacements(*model, lumens, false));
  EXPECT_TRUE(model->SportsCalcCBA);
  EXPECT_TRUE(CourtBoundaryChoices(*model, CalcKind::CustomArea, model->SportsCalcCBA).empty());
}

TEST_F(AimedPlacementCommitTest, RefusesTypesWithoutFilesAndForeignTypes) {
  model->OutDoorType = OutdoorType::CustomArea;
  model->OutdoorAreaWidth = 40.0f;
  model->OutdoorAreaLength = 25.0f;
  Place(CalcKind::CustomArea, 29);
  Place(CalcKind::CustomArea, 29);
  GiveFile(27, 1000.0f);
  const Status noFile = CommitOutdoorPlacements(*model, lumens, false);
  ASSERT_FALSE(noFile);
  EXPECT_EQ(noFile.message.text,
            "You have included luminaires of Type 3 in this project, but no IES File has been "
            "specified for that type.  Please either specify an IES File; remove those "
            "luminaires; or re-classify those luminaires.");

  model->List(CalcKind::CustomArea)[1].Slot = 6;  // a tennis slot in the custom list
  const Status foreign = CommitOutdoorPlacements(*model, lumens, false);
  ASSERT_FALSE(foreign);
  EXPECT_EQ(foreign.message.text, "Luminaire 2 has no valid type.  Please re-classify it.");
}

TEST_F(AimedPlacementCommitTest, TheBuildingTakesTheWallAndItsViews) {
  model->OutdoorAreaWidth = 20.0f;
  model->OutdoorAreaLength = 12.0f;
  Place(CalcKind::BuildingExterior, 34);
  GiveFile(34, 2000.0f);
  lumens[3] = "1000";
  ASSERT_TRUE(CommitBuildingPlacements(*model, lumens, false, true));
  EXPECT_FALSE(model->Building.TopView);
  EXPECT_TRUE(model->Building.SideView);
  EXPECT_FLOAT_EQ(model->Slots[34].LumenScale, 0.5f);

  Place(CalcKind::BuildingExterior, 32);
  const Status noFile = CommitBuildingPlacements(*model, lumens, true, true);
  ASSERT_FALSE(noFile);
  EXPECT_NE(noFile.message.text.find("a luminaire of Type 2"), std::string::npos);
  EXPECT_FALSE(model->Building.TopView);
}

}  // namespace
}  // namespace veltaro
