#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProjectReadHooks.h"
#include "tests/support/TempFolder.h"

namespace veltaro::testing {

// Stands in for the IES reader: takes any existing file and gives it a fixed lumens per lamp.
struct FakeIESReader {
  float lumensPerLamp = 2000.0f;
  std::vector<std::string> paths;

  IESReadFunction Function() {
    return [this](SlotPhotometry& slot, const std::string& path) {
      paths.push_back(path);
      slot.FileName = path;
      slot.LumensPerLamp = lumensPerLamp;
      slot.UserLumens = lumensPerLamp;
      return Status::Ok();
    };
  }
};

// Every value the project file stores set away from its start and read-default values, with a
// placement list of a different length for every kind and an existing file for every slot.
inline void FillEveryValue(ProjectModel& m, const TempFolder& iesFolder) {
  m.MaintainanceFactor = 0.85f;
  m.xCalcs = 123;
  m.yCalcs = 45;
  m.OutDoorType = OutdoorType::SportsField;
  m.SportsType = SportsType::Basketball;
  m.SportsCalcCBA = true;
  m.IsoLShade = true;
  m.IsoLGrey = true;
  m.LuxWebPlot3D = false;
  m.IsoLuxPlot = false;
  m.LuxGridPlot = false;
  m.DrawSportsDims = true;
  m.CIEOrient = true;
  m.Name = "Sports hall, east wing";
  m.Model = "Model 7 = revised";
  m.Misc = {"first line", "", "third; with punctuation [x]"};
  m.Designer = "J. Smith, Lighting = Design";
  m.CoverPrint = true;
  m.ContentsPrint = true;
  m.SchedulePrint = true;
  m.SummaryPrint = true;
  m.PlanPrint = true;
  m.LuxWebPrint3D = false;
  m.IsoLuxPrint = false;
  m.LuxGridPrint = false;
  m.IsoLShowLum = false;
  m.IsoLDrawSports = false;
  m.IsoLLumType = LuminaireMarker::Circles;
  m.CeilingReflectance = 0.7f;
  m.FloorReflectance = 0.1f;
  m.WallsReflectance = 0.3f;
  m.RoomLength = 12.3f;
  m.RoomWidth = 7.1f;
  m.CeilingHeight = 3.3f;
  m.WorkPlaneHeight = 0.85f;
  m.InterReflections = InterReflectionModel::Radiosity;
  m.RadiosityPatchSize = 0.35f;
  m.RadiosityWorkPlaneReflects = true;
  for (int n = 1; n <= PhotometrySlots::kCount; ++n) {
    const std::string path = iesFolder / ("L" + std::to_string(n) + ".IES");
    WriteText(path, "stand-in\n");
    m.Slots[n].FileName = path;
    m.Slots[n].UserLumens = 100.0f * static_cast<float>(n) + 0.3f;
  }
  m.LuxLevel = 500.1f;
  m.TennisNumCourts = 3;
  m.BasketBallNumCourts = 1;
  m.VolleyBallNumCourts = 3;
  m.Custom = {41.7f, 22.2f};
  m.RoadWay = {
      RoadwayArrangement::DoubleArm, 6.6f, 10.5f, 2.1f, 33.3f, 7.7f, 99.9f, 12.5f, false, false};
  m.Building = {25.5f, 31.1f, false, false};
  m.Road = {3, "C2", 0.065f, 41.5f, "P4", -90.0f};
  int k = 0;
  for (const CalcKindInfo& kind : kCalcKinds) {
    PlacementList& list = m.List(kind.kind);
    list.Count = static_cast<std::uint8_t>(k + 2);
    for (int i = 0; i < list.Count; ++i) {
      LuminairePlacement& p = list[i];
      p.x = 0.1f * static_cast<float>(i) + 0.7f;
      p.y = -1.3f * static_cast<float>(i + k);
      p.MountingHeight = 2.9f + static_cast<float>(i);
      p.Orientation = 22.5f * static_cast<float>(i) + 0.7f;
      p.Tilt = 1.1f * static_cast<float>(k);
      p.Slot = static_cast<std::uint8_t>(kind.firstSlot + i % (kind.lastSlot - kind.firstSlot + 1));
    }
    ++k;
  }
}

// Compares every value that the project file stores.
inline void ExpectSameStoredValues(const ProjectModel& a, const ProjectModel& b) {
  EXPECT_EQ(a.MaintainanceFactor, b.MaintainanceFactor);
  EXPECT_EQ(a.xCalcs, b.xCalcs);
  EXPECT_EQ(a.yCalcs, b.yCalcs);
  EXPECT_EQ(a.OutDoorType, b.OutDoorType);
  EXPECT_EQ(a.SportsType, b.SportsType);
  EXPECT_EQ(a.SportsCalcCBA, b.SportsCalcCBA);
  EXPECT_EQ(a.IsoLShade, b.IsoLShade);
  EXPECT_EQ(a.IsoLGrey, b.IsoLGrey);
  EXPECT_EQ(a.LuxWebPlot3D, b.LuxWebPlot3D);
  EXPECT_EQ(a.IsoLuxPlot, b.IsoLuxPlot);
  EXPECT_EQ(a.LuxGridPlot, b.LuxGridPlot);
  EXPECT_EQ(a.DrawSportsDims, b.DrawSportsDims);
  EXPECT_EQ(a.CIEOrient, b.CIEOrient);
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.Model, b.Model);
  EXPECT_EQ(a.Misc, b.Misc);
  EXPECT_EQ(a.Designer, b.Designer);
  EXPECT_EQ(a.CoverPrint, b.CoverPrint);
  EXPECT_EQ(a.ContentsPrint, b.ContentsPrint);
  EXPECT_EQ(a.SchedulePrint, b.SchedulePrint);
  EXPECT_EQ(a.SummaryPrint, b.SummaryPrint);
  EXPECT_EQ(a.PlanPrint, b.PlanPrint);
  EXPECT_EQ(a.LuxWebPrint3D, b.LuxWebPrint3D);
  EXPECT_EQ(a.IsoLuxPrint, b.IsoLuxPrint);
  EXPECT_EQ(a.LuxGridPrint, b.LuxGridPrint);
  EXPECT_EQ(a.IsoLShowLum, b.IsoLShowLum);
  EXPECT_EQ(a.IsoLDrawSports, b.IsoLDrawSports);
  EXPECT_EQ(a.IsoLLumType, b.IsoLLumType);
  EXPECT_EQ(a.CeilingReflectance, b.CeilingReflectance);
  EXPECT_EQ(a.FloorReflectance, b.FloorReflectance);
  EXPECT_EQ(a.WallsReflectance, b.WallsReflectance);
  EXPECT_EQ(a.RoomLength, b.RoomLength);
  EXPECT_EQ(a.RoomWidth, b.RoomWidth);
  EXPECT_EQ(a.CeilingHeight, b.CeilingHeight);
  EXPECT_EQ(a.WorkPlaneHeight, b.WorkPlaneHeight);
  EXPECT_EQ(a.InterReflections, b.InterReflections);
  EXPECT_EQ(a.RadiosityPatchSize, b.RadiosityPatchSize);
  EXPECT_EQ(a.RadiosityWorkPlaneReflects, b.RadiosityWorkPlaneReflects);
  for (int n = 1; n <= PhotometrySlots::kCount; ++n) {
    EXPECT_EQ(a.Slots[n].FileName, b.Slots[n].FileName) << "slot " << n;
    if (a.Slots[n].HasFile()) {
      EXPECT_EQ(a.Slots[n].UserLumens, b.Slots[n].UserLumens) << n;
    }
  }
  EXPECT_EQ(a.LuxLevel, b.LuxLevel);
  EXPECT_EQ(a.TennisNumCourts, b.TennisNumCourts);
  EXPECT_EQ(a.BasketBallNumCourts, b.BasketBallNumCourts);
  EXPECT_EQ(a.VolleyBallNumCourts, b.VolleyBallNumCourts);
  EXPECT_EQ(a.Custom.Width, b.Custom.Width);
  EXPECT_EQ(a.Custom.Length, b.Custom.Length);
  const RoadwaySettings &ra = a.RoadWay, &rb = b.RoadWay;
  EXPECT_EQ(ra.Arrangement, rb.Arrangement);
  EXPECT_EQ(ra.IntsctnDistance, rb.IntsctnDistance);
  EXPECT_EQ(ra.MountingHeight, rb.MountingHeight);
  EXPECT_EQ(ra.ArmLength, rb.ArmLength);
  EXPECT_EQ(ra.Spacing, rb.Spacing);
  EXPECT_EQ(ra.LaneWidth, rb.LaneWidth);
  EXPECT_EQ(ra.RoadLength, rb.RoadLength);
  EXPECT_EQ(ra.Tilt, rb.Tilt);
  EXPECT_EQ(ra.BeyondLeft, rb.BeyondLeft);
  EXPECT_EQ(ra.BeyondRight, rb.BeyondRight);
  EXPECT_EQ(a.Road.Lanes, b.Road.Lanes);
  EXPECT_EQ(a.Road.Surface, b.Road.Surface);
  EXPECT_EQ(a.Road.Q0, b.Road.Q0);
  EXPECT_EQ(a.Road.ObserverAge, b.Road.ObserverAge);
  EXPECT_EQ(a.Road.LightingClass, b.Road.LightingClass);
  EXPECT_EQ(a.Road.C0Rotation, b.Road.C0Rotation);
  EXPECT_EQ(a.Building.Width, b.Building.Width);
  EXPECT_EQ(a.Building.Height, b.Building.Height);
  EXPECT_EQ(a.Building.TopView, b.Building.TopView);
  EXPECT_EQ(a.Building.SideView, b.Building.SideView);
  for (const CalcKindInfo& kind : kCalcKinds) {
    const PlacementList &la = a.List(kind.kind), &lb = b.List(kind.kind);
    ASSERT_EQ(la.Count, lb.Count) << kind.listPrefix;
    for (int i = 0; i < la.Count; ++i) {
      EXPECT_EQ(la[i].x, lb[i].x) << kind.listPrefix << i;
      EXPECT_EQ(la[i].y, lb[i].y) << kind.listPrefix << i;
      EXPECT_EQ(la[i].MountingHeight, lb[i].MountingHeight) << kind.listPrefix << i;
      EXPECT_EQ(la[i].Orientation, lb[i].Orientation) << kind.listPrefix << i;
      EXPECT_EQ(la[i].Tilt, lb[i].Tilt) << kind.listPrefix << i;
      EXPECT_EQ(la[i].Slot, lb[i].Slot) << kind.listPrefix << i;
    }
  }
}

}  // namespace veltaro::testing
