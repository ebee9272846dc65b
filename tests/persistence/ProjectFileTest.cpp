#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/persistence/OpenProject.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectFile.h"
#include "tests/persistence/ProjectTestSupport.h"
#include "tests/persistence/TempFolder.h"
#include "tests/support/WithoutRoot.h"

namespace veltaro {
namespace {

using testing::ExpectSameStoredValues;
using testing::FakeIESReader;
using testing::FillEveryValue;
using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

Status ReadFromText(ProjectModel& m, const std::string& text, FakeIESReader& reader) {
  ProjectReadHooks hooks;
  hooks.readIES = reader.Function();
  return ReadProject(m, ProfileFile::Parse(text), hooks);
}

TEST(ReadProject, AFileWithoutKeysGivesTheDefaultsOfTheFile) {
  TempFolder folder;
  ProjectModel m;
  FillEveryValue(m, folder);
  FakeIESReader reader;
  ASSERT_TRUE(ReadFromText(m, "", reader).ok);

  EXPECT_EQ(m.Name, "Untitled");
  EXPECT_EQ(m.Model, "");
  EXPECT_TRUE(m.Misc.empty());
  EXPECT_EQ(m.RoomLength, 6.0f);
  EXPECT_EQ(m.RoomWidth, 4.0f);
  EXPECT_EQ(m.CeilingHeight, 2.7f);
  EXPECT_EQ(m.WorkPlaneHeight, 0.7f);
  EXPECT_EQ(m.CeilingReflectance, 0.8f);
  EXPECT_EQ(m.FloorReflectance, 0.2f);
  EXPECT_EQ(m.WallsReflectance, 0.5f);
  EXPECT_EQ(m.MaintainanceFactor, 1.0f);
  EXPECT_EQ(m.xCalcs, 100);
  EXPECT_EQ(m.yCalcs, 100);
  EXPECT_FALSE(m.IsoLShade || m.IsoLGrey || m.DrawSportsDims || m.CIEOrient);
  EXPECT_TRUE(m.IsoLuxPlot && m.LuxWebPlot3D && m.LuxGridPlot);
  EXPECT_TRUE(m.LuxWebPrint3D && m.IsoLuxPrint && m.LuxGridPrint && m.IsoLShowLum &&
              m.IsoLDrawSports);
  EXPECT_EQ(m.IsoLLumType, LuminaireMarker::HorizontalRectangles);
  EXPECT_EQ(m.LuxLevel, 0.0f);
  EXPECT_EQ(m.OutDoorType, OutdoorType::CustomArea);
  EXPECT_EQ(m.SportsType, SportsType::Tennis);
  EXPECT_FALSE(m.SportsCalcCBA);
  EXPECT_EQ(m.TennisNumCourts, 0);
  EXPECT_EQ(m.BasketBallNumCourts, 0);
  EXPECT_EQ(m.VolleyBallNumCourts, 0);
  EXPECT_EQ(m.Custom.Width, 30.0f);
  EXPECT_EQ(m.Custom.Length, 20.0f);
  EXPECT_EQ(m.Building.Width, 20.0f);
  EXPECT_EQ(m.Building.Height, 30.0f);
  EXPECT_TRUE(m.Building.TopView && m.Building.SideView);
  EXPECT_EQ(m.RoadWay.Arrangement, RoadwayArrangement::SingleSide);
  EXPECT_EQ(m.RoadWay.IntsctnDistance, 5.0f);
  EXPECT_EQ(m.RoadWay.MountingHeight, 8.0f);
  EXPECT_EQ(m.RoadWay.ArmLength, 1.5f);
  EXPECT_EQ(m.RoadWay.Spacing, 30.0f);
  EXPECT_EQ(m.RoadWay.LaneWidth, 10.0f);
  EXPECT_EQ(m.RoadWay.RoadLength, 60.0f);
  EXPECT_EQ(m.RoadWay.Tilt, 0.0f);
  EXPECT_TRUE(m.RoadWay.BeyondLeft && m.RoadWay.BeyondRight);
  for (const CalcKindInfo& kind : kCalcKinds) EXPECT_EQ(m.List(kind.kind).Count, 0);
  for (int n = 1; n <= PhotometrySlots::kCount; ++n) EXPECT_FALSE(m.Slots[n].HasFile()) << n;
  EXPECT_TRUE(reader.paths.empty());
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(m.Counts[t], 0);
  EXPECT_EQ(m.Counts[5], 1);
}

TEST(ReadProject, OutdoorSettingsComeFromTheOutDoorSection) {
  const struct {
    const char* text;
    int outDoorType, sportsType;
    bool cba;
  } cases[] = {
      {"[General]\nOutDoorType=0\nSportsType=3\nSportsCalcCBA=1\n", 2, 0, false},
      {"[General]\nOutDoorType=0\n[OutDoor]\nOutDoorType=1\nSportsType=4\nSportsCalcCBA=1\n", 1, 4,
       true},
      {"[OutDoor]\nOutDoorType=257\nSportsType=0x103\n", 1, 3, false},  // low 8 bits
  };
  for (const auto& c : cases) {
    ProjectModel m;
    FakeIESReader reader;
    ASSERT_TRUE(ReadFromText(m, c.text, reader).ok);
    EXPECT_EQ(Code(m.OutDoorType), c.outDoorType) << c.text;
    EXPECT_EQ(Code(m.SportsType), c.sportsType) << c.text;
    EXPECT_EQ(m.SportsCalcCBA, c.cba) << c.text;
  }
}

TEST(ReadProject, PlacementTypeAndCountFollowTheIntegerRules) {
  const struct {
    const char* type;
    int expected;
  } types[] = {{"0x3", 3}, {"abc", 1}, {"", 1}, {"259", 3}, {"4", 4}};
  for (const auto& c : types) {
    ProjectModel m;
    FakeIESReader reader;
    const std::string text =
        std::string("[General]\nNumPointLums=1\n[PointLums1]\nType=") + c.type + "\n";
    ASSERT_TRUE(ReadFromText(m, text, reader).ok);
    EXPECT_EQ(m.List(CalcKind::IndoorPointByPoint)[0].Type, c.expected) << c.type;
  }

  const struct {
    const char* count;
    int expected;
  } counts[] = {{"5", 5},       {"100", 100}, {"101", 100}, {"300", 44},
                {"0x1FF", 100}, {"-1", 100},  {"abc", 0}};
  for (const auto& c : counts) {
    ProjectModel m;
    FakeIESReader reader;
    ASSERT_TRUE(ReadFromText(m, std::string("[General]\nNumTennisLums=") + c.count, reader).ok);
    EXPECT_EQ(m.List(CalcKind::Tennis).Count, c.expected) << c.count;
  }
}

TEST(ReadProject, PlacementDefaultsAndDecimalCommas) {
  ProjectModel m;
  FakeIESReader reader;
  ASSERT_TRUE(
      ReadFromText(m, "[General]\nNumCustomLums=1\n[CustomLums1]\nx=1,25\ny=-2,5\n", reader).ok);
  const LuminairePlacement& p = m.List(CalcKind::CustomArea)[0];
  EXPECT_EQ(p.x, 1.25f);
  EXPECT_EQ(p.y, -2.5f);
  EXPECT_EQ(p.MountingHeight, 8.0f);
  EXPECT_EQ(p.Orientation, 0.0f);
  EXPECT_EQ(p.Tilt, 0.0f);
  EXPECT_EQ(p.Type, 1);
}

TEST(ReadProject, GridPointCountsStayWithinTheResultGrid) {
  ProjectModel m;
  FakeIESReader reader;
  ASSERT_TRUE(ReadFromText(m, "[General]\nxCalcs=100000\nyCalcs=3\n", reader).ok);
  EXPECT_EQ(m.xCalcs, 500);
  EXPECT_EQ(m.yCalcs, 10);
}

TEST(ReadProject, AHugeMiscCountCannotExhaustMemory) {
  ProjectModel m;
  FakeIESReader reader;
  ASSERT_TRUE(ReadFromText(m, "[Project]\nMiscCount=2000000000\nMisc1=kept\n", reader).ok);
  ASSERT_FALSE(m.Misc.empty());
  EXPECT_LE(m.Misc.size(), 3u);
  EXPECT_EQ(m.Misc[0], "kept");
}

TEST(ReadProject, ARealThatIsNoNumberStopsTheRead) {
  ProjectModel m;
  m.RoomWidth = 9.5f;
  FakeIESReader reader;
  const Status s =
      ReadFromText(m,
                   "[General]\nMaintainanceFactor=0.5\n[Indoor]\nRoomLength=six\nRoomWidth=3\n"
                   "[Luminaire1]\nFileName=/none\n",
                   reader);
  ASSERT_FALSE(s.ok);
  EXPECT_EQ(s.message.text, "'six' is not a valid floating point value");
  EXPECT_EQ(m.MaintainanceFactor, 0.5f);  // read before the bad key
  EXPECT_EQ(m.RoomWidth, 9.5f);           // after it: not read
}

TEST(CountLuminairesPerType, CountsPointByPointTypesOneToFour) {
  ProjectModel m;
  PlacementList& list = m.List(CalcKind::IndoorPointByPoint);
  const int types[] = {1, 2, 2, 4, 0, 9, 34, 255};
  list.Count = 8;
  for (int i = 0; i < 8; ++i) list[i].Type = static_cast<std::uint8_t>(types[i]);
  m.Counts[3] = 7;
  CountLuminairesPerType(m);
  EXPECT_EQ(m.Counts[1], 1);
  EXPECT_EQ(m.Counts[2], 2);
  EXPECT_EQ(m.Counts[3], 0);
  EXPECT_EQ(m.Counts[4], 1);
  EXPECT_EQ(m.Counts[5], 1);
}

TEST(ProjectFile, SavesAndOpensEveryValue) {
  TempFolder folder;
  ProjectModel saved;
  FillEveryValue(saved, folder);
  saved.ProjectFileName = folder / "full.KRV";
  ASSERT_TRUE(WriteProjectFile(saved).ok);

  ProjectModel opened;
  FakeIESReader reader;
  ProjectReadHooks hooks;
  hooks.readIES = reader.Function();
  ASSERT_TRUE(OpenProject(opened, saved.ProjectFileName, hooks).ok);
  ExpectSameStoredValues(saved, opened);
  EXPECT_EQ(reader.paths.size(), 34u);
  for (int n = 1; n <= PhotometrySlots::kCount; ++n)
    EXPECT_EQ(opened.Slots[n].LumenScale, opened.Slots[n].UserLumens / 2000.0f) << n;
  // Types 1, 2 of the two PointLums placements.
  EXPECT_EQ(opened.Counts[1], 1);
  EXPECT_EQ(opened.Counts[2], 1);
  EXPECT_EQ(opened.Counts[5], 1);

  // Saving what was read changes no line.
  const std::string first = ReadText(saved.ProjectFileName);
  ASSERT_TRUE(WriteProjectFile(opened).ok);
  EXPECT_EQ(ReadText(saved.ProjectFileName), first);
}

TEST(ProjectFile, WritesSectionsAndKeysInTheirOrder) {
  TempFolder folder;
  ProjectModel m;
  m.ProjectFileName = folder / "order.KRV";
  m.List(CalcKind::Roadway).Count = 1;
  ASSERT_TRUE(WriteProjectFile(m).ok);
  const std::string text = ReadText(m.ProjectFileName);
  const char* inOrder[] = {
      "[General]\nMaintainanceFactor=1\nxCalcs=100\nyCalcs=100\nOutDoorType=2\nSportsType=0\n"
      "SportsCalcCBA=0\nIsoLShade=0\nIsoLGrey=0\n3DLuxWebPlot=1\nIsoLuxPlot=1\nLuxGridPlot=1\n"
      "DrawSportsDims=0\nCIEOrient=0\nNumQuickLums=0\nNumPointLums=0\nNumTennisLums=0\n"
      "NumVBLums=0\nNumBasketballLums=0\nNumFootballLums=0\nNumFootballTrackLums=0\n"
      "NumCustomLums=0\nNumRoadWayLums=1\nNumBuildingLums=0\n",
      "[Project]\nName=New Project\nModel=\nMiscCount=0\n",
      "[Print]\n3DLuxWebPrint=1\nIsoLuxPrint=1\nLuxGridPrint=1\nIsoLShowLum=1\nIsoLDrawSports=1\n"
      "IsoLLumType=0\n",
      "[Reflectances]\nCeiling=0.800000011920929\nFloor=0.200000002980232\nWalls=0.5\n",
      "[Indoor]\nRoomLength=6\nRoomWidth=4\nCeilingHeight=2.70000004768372\n"
      "WorkPlaneHeight=0.699999988079071\n",
      "[Luminaire1]\nFileName=\nUserLumens=1000\n",
      "[Luminaire34]\nFileName=\nUserLumens=1000\n",
      "[QuickLayout]\nLuxLevel=0\n",
      "[OutDoor]\nOutDoorType=2\nSportsType=0\nSportsCalcCBA=0\nTennisNumCourts=2\n"
      "BasketBallNumCourts=2\nVolleyBallNumCourts=2\n",
      "[Custom]\nWidth=0\nLength=0\n",
      "[RoadWay]\nArrangement=0\nIntsctnDistance=5\nMountingHeight=9\nArmLength=1.5\n"
      "Spacing=30\nLaneWidth=10\nRoadLength=60\nTilt=0\nBeyondLeft=1\nBeyondRight=1\n",
      "[RoadWayLums1]\nx=0\ny=0\nType=1\nOrientation=0\nTilt=0\nMountingHeight=0\n",
      "[Building]\nWidth=0\nHeight=0\nTopView=1\nSideView=1\n",
  };
  size_t at = 0;
  for (const char* part : inOrder) {
    const size_t found = text.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << "\nin\n" << text;
    at = found;
  }
}

TEST(ProjectFile, ASmallerListKeepsTheOldSectionsButReadsItsCount) {
  TempFolder folder;
  ProjectModel m;
  m.ProjectFileName = folder / "lists.KRV";
  PlacementList& list = m.List(CalcKind::IndoorPointByPoint);
  list.Count = 5;
  for (int i = 0; i < 5; ++i) list[i].x = static_cast<float>(i + 1);
  m.Misc = {"a", "b", "c", "d", "e"};
  ASSERT_TRUE(WriteProjectFile(m).ok);
  list.Count = 3;
  m.Misc.resize(3);
  ASSERT_TRUE(WriteProjectFile(m).ok);

  const std::string text = ReadText(m.ProjectFileName);
  EXPECT_TRUE(Contains(text, "NumPointLums=3\n"));
  EXPECT_TRUE(Contains(text, "[PointLums4]\nx=4\n"));
  EXPECT_TRUE(Contains(text, "[PointLums5]\nx=5\n"));
  EXPECT_TRUE(Contains(text, "MiscCount=3\n"));
  EXPECT_TRUE(Contains(text, "Misc5=e\n"));

  ProjectModel back;
  ASSERT_TRUE(OpenProject(back, m.ProjectFileName).ok);
  EXPECT_EQ(back.List(CalcKind::IndoorPointByPoint).Count, 3);
  EXPECT_EQ(back.List(CalcKind::IndoorPointByPoint)[2].x, 3.0f);
  EXPECT_EQ(back.Misc, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(ProjectFile, AnOrientationOfPointSevenReadsBackAsTheSameSingle) {
  TempFolder folder;
  ProjectModel m;
  m.ProjectFileName = folder / "o.KRV";
  PlacementList& list = m.List(CalcKind::Tennis);
  list.Count = 1;
  list[0].Orientation = 0.7f;
  ASSERT_TRUE(WriteProjectFile(m).ok);
  EXPECT_TRUE(Contains(ReadText(m.ProjectFileName), "Orientation=0.699999988079071\n"));
  ProjectModel back;
  ASSERT_TRUE(OpenProject(back, m.ProjectFileName).ok);
  EXPECT_EQ(back.List(CalcKind::Tennis)[0].Orientation, 0.7f);
}

TEST(ProjectFile, KeepsLinesOfTheOldFileItDoesNotWrite) {
  TempFolder folder;
  ProjectModel m;
  m.ProjectFileName = folder / "kept.KRV";
  WriteText(m.ProjectFileName,
            "; notes of the designer\n[general]\nxcalcs=50\nOwnKey=own value\n\n[Extra]\na=b\n");
  ASSERT_TRUE(WriteProjectFile(m).ok);
  const std::string text = ReadText(m.ProjectFileName);
  EXPECT_EQ(text.rfind("; notes of the designer\n[general]\nxcalcs=100\nOwnKey=own value\n", 0),
            0u);
  EXPECT_TRUE(Contains(text, "\n[Extra]\na=b\n"));
  EXPECT_EQ(text.find("[General]"), std::string::npos);
}

// The save goes to a temporary file first: a write refused half-way (beyond the process's file
// size limit, which stops root too) leaves the old project as it was.
TEST(ProjectFile, ASaveThatFailsLeavesTheOldFileUnchanged) {
  TempFolder folder;
  ProjectModel m;
  m.ProjectFileName = folder / "old.KRV";
  const std::string old = "[Project]\nName=Old\n";
  WriteText(m.ProjectFileName, old);

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 512;  // a project file is several kilobytes
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const Status s = WriteProjectFile(m);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  ASSERT_FALSE(s.ok);
  EXPECT_EQ(s.message.text, "Unable to write to " + m.ProjectFileName + ": File too large");
  EXPECT_EQ(ReadText(m.ProjectFileName), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(ProjectFile, ASaveIntoAReadOnlyFolderLeavesTheOldFileUnchanged) {
  TempFolder folder;
  ProjectModel m;
  m.ProjectFileName = folder / "old.KRV";
  WriteText(m.ProjectFileName, "[Project]\nName=Old\n");
  ::chmod(m.ProjectFileName.c_str(), 0666);  // the folder, not the file, is in the way
  ::chmod(folder.path().c_str(), 0555);
  const auto failure = testing::RunWhereFilePermissionsApply([&]() -> std::string {
    const Status s = WriteProjectFile(m);
    if (s.ok) return "the save into a read-only folder reported success";
    if (s.message.text != "Unable to write to " + m.ProjectFileName + ": Permission denied") {
      return "message: " + s.message.text;
    }
    return {};
  });
  ::chmod(folder.path().c_str(), 0755);
  if (!failure) GTEST_SKIP() << "cannot drop root to make the folder read-only";
  EXPECT_EQ(*failure, "");
  EXPECT_EQ(ReadText(m.ProjectFileName), "[Project]\nName=Old\n");
}

TEST(ProjectFile, ASaveWhereNoFileCanBeMadeSaysSo) {
  TempFolder folder;
  WriteText(folder / "plain", "x");
  ProjectModel m;
  m.ProjectFileName = folder / "plain" + "/p.KRV";
  const Status s = WriteProjectFile(m);
  ASSERT_FALSE(s.ok);
  EXPECT_EQ(s.message.text, "Unable to write to " + m.ProjectFileName + ": Not a directory");
}

}  // namespace
}  // namespace veltaro
