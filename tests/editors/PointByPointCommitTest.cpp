#include <gtest/gtest.h>

#include <memory>

#include "engine/editors/PlacementListEdit.h"
#include "engine/editors/PointByPointCommit.h"

namespace veltaro {
namespace {

class PointByPointCommitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = std::make_unique<ProjectModel>();
    model->RoomWidth = 5.0f;
    model->RoomLength = 7.0f;
  }
  void Place(std::uint8_t type) {
    LuminairePlacement p;
    p.Slot = type;
    AppendPlacement(model->List(CalcKind::IndoorPointByPoint), p);
  }
  void GiveFile(int slot, float lumensPerLamp) {
    model->Slots[slot].FileName = "/x/lum.ies";
    model->Slots[slot].LumensPerLamp = lumensPerLamp;
  }
  std::unique_ptr<ProjectModel> model;
  std::array<std::string, 4> lumens{};
};

TEST_F(PointByPointCommitTest, TakesLumensAndTheRoomAsTheArea) {
  Place(1);
  Place(1);
  Place(3);
  GiveFile(1, 2000.0f);
  GiveFile(3, 1000.0f);
  lumens = {"3000", "", "", "1200"};
  ASSERT_TRUE(CommitPointByPoint(*model, lumens, true));
  EXPECT_EQ(model->Counts[1], 2);
  EXPECT_EQ(model->Counts[3], 1);
  EXPECT_FLOAT_EQ(model->Slots[1].UserLumens, 3000.0f);
  EXPECT_FLOAT_EQ(model->Slots[1].LumenScale, 1.5f);
  // An emptied box means the file's own lumens, and shows them again.
  EXPECT_EQ(lumens[2], "1000");
  EXPECT_FLOAT_EQ(model->Slots[3].LumenScale, 1.0f);
  EXPECT_TRUE(model->DirectCalcsOnly);
}

TEST_F(PointByPointCommitTest, TypeWithoutFileStopsWithItsMessage) {
  Place(2);
  GiveFile(1, 1000.0f);
  lumens[0] = "500";
  Status one = CommitPointByPoint(*model, lumens, false);
  ASSERT_FALSE(one);
  EXPECT_EQ(one.message.text,
            "You have included a luminaire of Type 2 in this project, but no IES File has been "
            "specified for that type.  Please either specify an IES File; remove the luminaire; or "
            "re-classify that luminaire.");
  // Types before the failing one are already taken; the options are not.
  EXPECT_FLOAT_EQ(model->Slots[1].UserLumens, 500.0f);

  Place(2);
  Status two = CommitPointByPoint(*model, lumens, false);
  ASSERT_FALSE(two);
  EXPECT_EQ(two.message.text,
            "You have included luminaires of Type 2 in this project, but no IES File has been "
            "specified for that type.  Please either specify an IES File; remove those luminaires; "
            "or re-classify those luminaires.");
}

TEST_F(PointByPointCommitTest, RefusesUnusableLumensAndForeignTypes) {
  Place(1);
  GiveFile(1, 1000.0f);
  for (const char* bad : {"0", "-200", ".", "-"}) {
    lumens[0] = bad;
    Status s = CommitPointByPoint(*model, lumens, false);
    ASSERT_FALSE(s) << bad;
    EXPECT_EQ(s.message.text, "Please check Lumens / lamp of Luminaire 1.");
  }
  lumens[0] = "1000";
  Place(7);
  Status s = CommitPointByPoint(*model, lumens, false);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message.text, "Luminaire 2 has no valid type.  Please re-classify it.");
}

TEST_F(PointByPointCommitTest, EmptyRoomCommitsWithoutFiles) {
  ASSERT_TRUE(CommitPointByPoint(*model, lumens, false));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(model->Counts[k], 0);
}

}  // namespace
}  // namespace veltaro
