#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/editors/PlacementHistory.h"
#include "engine/editors/PlacementListEdit.h"

namespace veltaro {
namespace {

LuminairePlacement At(float x, float y, std::uint8_t type = 1) {
  LuminairePlacement p;
  p.x = x;
  p.y = y;
  p.MountingHeight = 3.0f;
  p.Slot = type;
  return p;
}

// The changes an editor makes, each as the editor would make it on its list.
struct Edit {
  const char* what;
  std::function<void(PlacementList&)> apply;
};

std::vector<Edit> Edits() {
  return {
      {"place", [](PlacementList& l) { AppendPlacement(l, At(1.0f, 2.0f)); }},
      {"place another", [](PlacementList& l) { AppendPlacement(l, At(4.0f, 5.0f, 2)); }},
      {"move", [](PlacementList& l) { l[0].x = 1.25f, l[0].y = 7.5f; }},
      {"aim", [](PlacementList& l) { l[1].Orientation = -45.0f, l[1].Tilt = 60.0f; }},
      {"typed height", [](PlacementList& l) { l[1].MountingHeight = 12.5f; }},
      {"type", [](PlacementList& l) { l[0].Slot = 3; }},
      {"array",
       [](PlacementList& l) {
         for (float x : {2.0f, 3.0f, 4.0f}) AppendPlacement(l, At(x, 7.5f, 3));
       }},
      {"delete", [](PlacementList& l) { ErasePlacement(l, 1); }},
      {"minus zero", [](PlacementList& l) { l[0].Orientation = -0.0f; }},
  };
}

void ExpectSame(const PlacementList& got, const PlacementList& want, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(got.Count, want.Count);
  for (int i = 0; i < want.Count; ++i) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got[i].x), std::bit_cast<std::uint32_t>(want[i].x));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got[i].y), std::bit_cast<std::uint32_t>(want[i].y));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got[i].MountingHeight),
              std::bit_cast<std::uint32_t>(want[i].MountingHeight));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got[i].Orientation),
              std::bit_cast<std::uint32_t>(want[i].Orientation));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got[i].Tilt),
              std::bit_cast<std::uint32_t>(want[i].Tilt));
    EXPECT_EQ(got[i].Slot, want[i].Slot);
  }
}

TEST(PlacementHistory, UndoAndRedoReturnToEachStateBitForBit) {
  PlacementList list;
  AppendPlacement(list, At(0.5f, 0.5f));  // what the editor opened with
  PlacementHistory history(list);
  std::vector<PlacementList> states = {list};  // copies taken as the edits go
  for (const Edit& e : Edits()) {
    e.apply(list);
    ASSERT_TRUE(history.Record(list)) << e.what;
    states.push_back(list);
  }
  const std::vector<Edit> edits = Edits();
  for (std::size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_TRUE(history.Undo(list));
    ExpectSame(list, states[i - 1], edits[i - 1].what);
  }
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.Undo(list));
  ExpectSame(list, history.Opened(), "nothing more to undo");
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(history.Redo(list));
    ExpectSame(list, states[i], edits[i - 1].what);
  }
  EXPECT_FALSE(history.Redo(list));
}

TEST(PlacementHistory, AChangeAfterAnUndoDropsWhatCouldBeRedone) {
  PlacementList list;
  PlacementHistory history(list);
  AppendPlacement(list, At(1.0f, 1.0f));
  history.Record(list);
  const PlacementList one = list;
  AppendPlacement(list, At(2.0f, 2.0f));
  history.Record(list);
  ASSERT_TRUE(history.Undo(list));
  list[0].x = 9.0f;
  ASSERT_TRUE(history.Record(list));
  EXPECT_FALSE(history.CanRedo());
  ASSERT_TRUE(history.Undo(list));
  ExpectSame(list, one, "before the new change");
}

TEST(PlacementHistory, OnlyRealChangesAreSteps) {
  PlacementList list;
  AppendPlacement(list, At(1.0f, 1.0f));
  PlacementHistory history(list);
  EXPECT_FALSE(history.Record(list));
  list[5].x = 3.0f;  // beyond Count: not part of the list
  EXPECT_FALSE(history.Record(list));
  list[0].Orientation = -0.0f;  // equal to 0 as a number, not as bits
  EXPECT_TRUE(history.Record(list));
  EXPECT_TRUE(history.CanUndo());
}

TEST(PlacementHistory, KeystrokesInOneCellAreOneStep) {
  PlacementList list;
  AppendPlacement(list, At(1.0f, 1.0f));
  AppendPlacement(list, At(2.0f, 2.0f));
  PlacementHistory history(list);
  const PlacementList opened = list;
  const int xOfFirst = 1, yOfFirst = 2;
  for (float typed : {1.0f, 12.0f, 12.5f}) {
    list[0].x = typed;
    history.Record(list, xOfFirst);
  }
  const PlacementList afterX = list;
  list[0].y = 4.0f;
  history.Record(list, yOfFirst);
  ASSERT_TRUE(history.Undo(list));
  ExpectSame(list, afterX, "the y cell");
  // After an undo, typing into the same cell again is a step of its own.
  list[0].x = 3.0f;
  history.Record(list, xOfFirst);
  list[0].x = 30.0f;
  history.Record(list, xOfFirst);
  ASSERT_TRUE(history.Undo(list));
  ExpectSame(list, afterX, "the second typing in x");
  ASSERT_TRUE(history.Undo(list));
  ExpectSame(list, opened, "the first typing in x");
  EXPECT_FALSE(history.CanUndo());
}

TEST(PlacementHistory, TheCameraAndTheLuminairesAreUndoneInTheOrderTheyChanged) {
  PlacementList list;
  CalculationQuantity q;
  q.Kind = CalculatedQuantity::CameraIlluminance;
  PlacementHistory history(list, q);
  AppendPlacement(list, At(1.0f, 2.0f));
  history.Record(list, q);
  CalculationQuantity moved = q;
  moved.CameraX = 30.0;
  moved.CameraZ = 6.0;
  ASSERT_TRUE(history.Record(list, moved));
  // A change of the list alone keeps the camera where the last step put it.
  list[0].x = 5.0f;
  history.Record(list);
  EXPECT_DOUBLE_EQ(history.CurrentQuantity().CameraX, 30.0);

  CalculationQuantity now = moved;
  ASSERT_TRUE(history.Undo(list, now));
  EXPECT_FLOAT_EQ(list[0].x, 1.0f);
  EXPECT_TRUE(IdenticalQuantities(now, moved));
  ASSERT_TRUE(history.Undo(list, now));
  EXPECT_EQ(list.Count, 1);
  EXPECT_TRUE(IdenticalQuantities(now, q));
  ASSERT_TRUE(history.Redo(list, now));
  EXPECT_DOUBLE_EQ(now.CameraZ, 6.0);
  // The same quantity again is no step; a -0 is not a 0.
  EXPECT_FALSE(history.Record(list, now));
  CalculationQuantity negativeZero = q;
  negativeZero.AzimuthDeg = -0.0;
  EXPECT_FALSE(IdenticalQuantities(negativeZero, q));
}

}  // namespace
}  // namespace veltaro
