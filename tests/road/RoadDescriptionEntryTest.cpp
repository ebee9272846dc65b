#include "engine/road/RoadDescriptionEntry.h"

#include <gtest/gtest.h>

#include "engine/core/RoadSurface.h"
#include "engine/road/RoadField.h"

namespace veltaro {
namespace {

TEST(RoadDescriptionEntry, TakesWhatCanBeEvaluatedAndChangesNothingElse) {
  RoadDescription kept;
  RoadDescription entered;
  entered.Lanes = 3;
  entered.Surface = "R2";
  entered.LightingClass = "P3";
  entered.ObserverAge = 40.0f;
  ASSERT_TRUE(CommitRoadDescription(kept, entered).ok);
  EXPECT_EQ(kept.Lanes, 3);
  EXPECT_EQ(kept.LightingClass, "P3");

  struct Case {
    RoadDescription description;
    std::string message;
  };
  RoadDescription noLane = entered, badQ0 = entered, badFile = entered, badClass = entered;
  noLane.Lanes = 0;
  badQ0.Q0 = -0.2f;
  badFile.Surface = "/no/such/table.csv";
  badFile.Q0 = 0.07f;
  badClass.LightingClass = "M7";
  for (const Case& c : {Case{noLane, std::string(kTooFewLanes)},
                        Case{badQ0, std::string(kQ0NotPositive)}, Case{badFile, ""},
                        Case{badClass, "The lighting class \"M7\" is not in the class table."}}) {
    RoadDescription before = kept;
    const Status s = CommitRoadDescription(before, c.description);
    EXPECT_FALSE(s.ok) << c.message;
    if (!c.message.empty()) {
      EXPECT_EQ(s.message.text, c.message);
    }
    EXPECT_EQ(before.Lanes, 3);  // nothing changed
    EXPECT_EQ(before.Surface, "R2");
  }
}

TEST(RoadDescriptionEntry, AFieldNoLuminaireReachesIsRefused) {
  RoadwaySettings road;
  EXPECT_TRUE(CheckRoadFieldReach(road, 2).ok);
  road.MountingHeight = 0.1f;  // reaches 1.2 m
  EXPECT_EQ(CheckRoadFieldReach(road, 2).message.text, kNoLuminaireInReach);
  // A cross road is left to its road lighting evaluation: its horizontal grid goes on whatever
  // the field of its straight road.
  road.Arrangement = RoadwayArrangement::CrossRoad;
  EXPECT_TRUE(CheckRoadFieldReach(road, 2).ok);
}

}  // namespace
}  // namespace veltaro
