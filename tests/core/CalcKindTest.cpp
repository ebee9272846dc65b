#include "engine/core/CalcKind.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "engine/printing/ReportPages.h"

namespace veltaro {
namespace {

TEST(CalcKinds, SlotsFromOneToThirtyFourEachOwnedByOneKind) {
  int next = 1;
  for (const CalcKindInfo& k : kCalcKinds) {
    EXPECT_EQ(k.firstSlot, next) << k.label;
    EXPECT_GE(k.lastSlot, k.firstSlot) << k.label;
    for (int slot = k.firstSlot; slot <= k.lastSlot; ++slot) EXPECT_EQ(KindOfSlot(slot), k.kind);
    next = k.lastSlot + 1;
  }
  EXPECT_EQ(next, 35);
}

TEST(CalcKinds, EachOrderListsEveryKindOnce) {
  for (int CalcKindInfo::*order : {&CalcKindInfo::reportOrder, &CalcKindInfo::commandLineOrder}) {
    std::set<CalcKind> seen;
    for (const CalcKind kind : KindsInOrder(order)) seen.insert(kind);
    EXPECT_EQ(seen.size(), static_cast<size_t>(kCalcKindCount));
  }
  EXPECT_EQ(kReportOrder.front(), CalcKind::IndoorQuick);
  EXPECT_EQ(kReportOrder[4], CalcKind::Basketball);
  EXPECT_EQ(kReportOrder.back(), CalcKind::BuildingExterior);
  std::set<std::string_view> names;
  for (const CalcKindInfo& k : kCalcKinds) names.insert(k.commandLineName);
  EXPECT_EQ(names.size(), static_cast<size_t>(kCalcKindCount));
}

TEST(CalcKinds, FamilySportAndPageFlags) {
  struct Case {
    CalcKind kind;
    bool indoor;
    PageFlags flags;  // luminaires, road, sports markings
  };
  const Case cases[] = {
      {CalcKind::IndoorPointByPoint, true, {true, false, false}},
      {CalcKind::IndoorQuick, true, {true, false, false}},
      {CalcKind::Tennis, false, {false, false, true}},
      {CalcKind::Volleyball, false, {false, false, true}},
      {CalcKind::FootballTrack, false, {false, false, true}},
      {CalcKind::Basketball, false, {false, false, true}},
      {CalcKind::Football, false, {false, false, true}},
      {CalcKind::Roadway, false, {true, true, false}},
      {CalcKind::CustomArea, false, {false, false, false}},
      {CalcKind::BuildingExterior, false, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Info(c.kind).label);
    EXPECT_EQ(IsIndoor(c.kind), c.indoor);
    EXPECT_EQ(PageFlagsOf(c.kind), c.flags);
    if (const std::optional<SportsType> sport = Info(c.kind).sport) {
      EXPECT_EQ(KindOfSport(*sport), c.kind);
    }
  }
  // The sports kinds' first slots follow their stored codes.
  for (int code = 0; code < kSportsTypeCount; ++code)
    EXPECT_EQ(Info(KindOfSport(FromCode<SportsType>(code))).firstSlot, 6 + 4 * code);
}

}  // namespace
}  // namespace veltaro
