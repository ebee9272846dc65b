#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/persistence/OpenProject.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectFile.h"
#include "engine/persistence/ProjectSnapshot.h"
#include "tests/persistence/ProjectTestSupport.h"
#include "tests/support/TempFolder.h"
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
  // A project from before the design pages has no designer and prints none of them.
  EXPECT_EQ(m.Designer, "");
  EXPECT_FALSE(m.CoverPrint || m.ContentsPrint || m.SchedulePrint || m.SummaryPrint || m.PlanPrint);
  EXPECT_EQ(m.RoomLength, 6.0f);
  EXPECT_EQ(m.RoomWidth, 4.0f);
  EXPECT_EQ(m.CeilingHeight, 2.7f);
  EXPECT_EQ(m.WorkPlaneHeight, 0.7f);
  // A project from before radiosity computes as it did.
  EXPECT_EQ(m.InterReflections, InterReflectionModel::ZonalCavity);
  EXPECT_EQ(m.RadiosityPatchSize, 0.0f);
  EXPECT_FALSE(m.RadiosityWorkPlaneReflects);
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
    EXPECT_EQ(m.List(CalcKind::IndoorPointByPoint)[0].Slot, c.expected) << c.type;
  }

  const struct {
    const char* count;
    int expected;
  } counts[] = {{"5", 5},     {"100", 100},   {"101", 100}, {"256", 100},
                {"300", 100}, {"0x1FF", 100}, {"-1", 0},    {"abc", 0}};
  // Over a file that holds every section a list can have.
  std::string sections;
  for (int i = 1; i <= PlacementList::kCapacity; ++i)
    sections += "[TennisLums" + std::to_string(i) + "]\nType=6\n";
  for (const auto& c : counts) {
    ProjectModel m;
    FakeIESReader reader;
    ASSERT_TRUE(ReadFromText(
                    m, std::string("[General]\nNumTennisLums=") + c.count + "\n" + sections, reader)
                    .ok);
    EXPECT_EQ(m.List(CalcKind::Tennis).Count, c.expected) << c.count;
  }
}

// What the file says but the read does not take as it stands is read otherwise, and said.
TEST(ReadProject, PlacementCountsAndTypesTheFileCannotBackAreWarnedAbout) {
  std::string eight;
  for (int i = 1; i <= 8; ++i)
    eight += "[PointLums" + std::to_string(i) + "]\nx=" + std::to_string(i) + "\nType=1\n";
  const struct {
    const char* title;
    std::string text;
    int count;
    std::vector<float> xs;  // of the placements read
    std::vector<std::string> warnings;
  } cases[] = {
      {"a count beyond the sections",
       "[General]\nNumPointLums=1000\n" + eight,
       8,
       {1, 2, 3, 4, 5, 6, 7, 8},
       {"[General] NumPointLums=1000 counts more placements than the file holds: the last is "
        "[PointLums8]; 8 read"}},
      {"a count of the sections",
       "[General]\nNumPointLums=8\n" + eight,
       8,
       {1, 2, 3, 4, 5, 6, 7, 8},
       {}},
      {"a count with no section",
       "[General]\nNumPointLums=3\n",
       0,
       {},
       {"[General] NumPointLums=3 counts more placements than the file holds: there is no "
        "section [PointLums1]; 0 read"}},
      {"a missing section within the count keeps its defaults",
       "[General]\nNumPointLums=3\n[PointLums1]\nx=1\n[PointLums3]\nx=3\n",
       3,
       {1, 0, 3},
       {}},
      {"types of no slot",
       "[General]\nNumPointLums=4\n[PointLums1]\nx=1\nType=0\n[PointLums2]\nx=2\nType=3\n"
       "[PointLums3]\nx=3\nType=256\n[PointLums4]\nx=4\nType=35\n",
       1,
       {2},
       {"3 placements name no luminaire slot (1 to 34) and are left out: [PointLums1] Type=0, "
        "[PointLums3] Type=0, [PointLums4] Type=35"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    auto m = std::make_unique<ProjectModel>();
    FakeIESReader reader;
    ProjectReadHooks hooks;
    hooks.readIES = reader.Function();
    std::vector<std::string> warnings;
    hooks.warn = [&](const Message& w) { warnings.push_back(w.FullText()); };
    ASSERT_TRUE(ReadProject(*m, ProfileFile::Parse(c.text), hooks).ok);
    const PlacementList& list = m->List(CalcKind::IndoorPointByPoint);
    ASSERT_EQ(list.Count, c.count);
    for (int i = 0; i < list.Count; ++i) EXPECT_EQ(list[i].x, c.xs[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(warnings, c.warnings);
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
  EXPECT_EQ(p.Slot, 1);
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
  EXPECT_EQ(s.message.detail, "key RoomLength of section [Indoor]");
  EXPECT_EQ(m.MaintainanceFactor, 0.5f);  // read before the bad key
  EXPECT_EQ(m.RoomWidth, 9.5f);           // after it: not read
}

// A small project with one photometric file, A.IES beside it.
std::string UsableProject(const TempFolder& folder) {
  return "[General]\nMaintainanceFactor=0.8\nNumPointLums=1\n"
         "[Project]\nName=Opened\n"
         "[Reflectances]\nCeiling=0.7\nFloor=0.2\nWalls=0.5\n"
         "[Indoor]\nRoomLength=6\nRoomWidth=4\nCeilingHeight=2.7\nWorkPlaneHeight=0.8\n"
         "[Luminaire1]\nFileName=" +
         folder / "A.IES" +
         "\nUserLumens=3000\n"
         "[PointLums1]\nx=2\ny=3\nType=1\nMountingHeight=2.7\n"
         "[Custom]\nWidth=40\nLength=25\n"
         "[Building]\nWidth=30\nHeight=15\n";
}

// 1 lamp of `lumens` lumens, intensities `candela` at 0, 45 and 90 degrees.
std::string IesFile(const std::string& lumens, const std::string& candela = "1000 800 0") {
  return "IESNA:LM-63-2002\nTILT=NONE\n1 " + lumens + " 1 3 1 1 2 0 0 0\n1 1 30\n0 45 90\n0\n" +
         candela + "\n";
}

TEST(OpenProject, ValuesThatCannotBeUsedAreRefusedAndTheOpenProjectStays) {
  const struct {
    const char* from;  // replaced in UsableProject
    const char* to;
    std::string ies;  // A.IES
    const char* message;
  } cases[] = {
      {"MaintainanceFactor=0.8", "MaintainanceFactor=1e38", IesFile("3000"),
       "[General] MaintainanceFactor=1e38 cannot be used: Can't have Maintenance Factor > 1!"},
      {"MaintainanceFactor=0.8", "MaintainanceFactor=-1", IesFile("3000"),
       "[General] MaintainanceFactor=-1 cannot be used: Can't have Maintenance Factor <= 0!"},
      {"MaintainanceFactor=0.8", "MaintainanceFactor=0", IesFile("3000"),
       "[General] MaintainanceFactor=0 cannot be used: Can't have Maintenance Factor <= 0!"},
      {"Ceiling=0.7", "Ceiling=5", IesFile("3000"),
       "[Reflectances] Ceiling=5 cannot be used: Can't have reflectance > 1!"},
      {"Walls=0.5", "Walls=-0.1", IesFile("3000"),
       "[Reflectances] Walls=-0.1 cannot be used: Can't have reflectance < 0!"},
      {"RoomLength=6", "RoomLength=0", IesFile("3000"),
       "[Indoor] RoomLength=0 cannot be used: The Length must be greater than 0."},
      {"RoomWidth=4", "RoomWidth=-4", IesFile("3000"),
       "[Indoor] RoomWidth=-4 cannot be used: The Width must be greater than 0."},
      {"WorkPlaneHeight=0.8", "WorkPlaneHeight=2.7", IesFile("3000"),
       "[Indoor] WorkPlaneHeight=2.7 cannot be used: The Workplane Height must be below the "
       "Ceiling Height."},
      // The key is missing: its default stands against the ceiling the file gives.
      {"CeilingHeight=2.7\nWorkPlaneHeight=0.8", "CeilingHeight=0.5", IesFile("3000"),
       "[Indoor] WorkPlaneHeight=0.7 cannot be used: The Workplane Height must be below the "
       "Ceiling Height."},
      {"Width=40", "Width=-40", IesFile("3000"),
       "[Custom] Width=-40 cannot be used: Please make width greater than zero"},
      {"Width=40\nLength=25", "Width=40\nLength=0", IesFile("3000"),
       "[Custom] Length=0 cannot be used: Please make length greater than zero"},
      {"Height=15", "Height=-1", IesFile("3000"),
       "[Building] Height=-1 cannot be used: Please make length greater than zero"},
      // 3000 / 1e-38 is beyond single precision as a lumen scale.
      {"", "", IesFile("1e-38"),
       "[Luminaire1] UserLumens=3000 cannot be used: the lumen scale over the file's 1e-38 lumens "
       "per lamp is beyond the range of the calculation."},
      // A scale of 3e35 is a float, but not 1e6 cd times it.
      {"UserLumens=3000", "UserLumens=3e38", IesFile("1000", "1000000 1000 0"),
       "[Luminaire1] UserLumens=3e38 cannot be used: the file's intensities of up to 1e+06 cd "
       "times the lumen scale 3e+35 are beyond the range of the calculation."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TempFolder folder;
    WriteText(folder / "A.IES", c.ies);
    std::string text = UsableProject(folder);
    if (*c.from) {
      const size_t at = text.find(c.from);
      ASSERT_NE(at, std::string::npos);
      text.replace(at, std::strlen(c.from), c.to);
    }
    WriteText(folder / "refused.KRV", text);

    ProjectModel m;
    FillEveryValue(m, folder);
    m.ProjectFileName = "/projects/current.KRV";
    m.PathToIESFiles = "/projects/";
    const ProjectModel before = m;
    const Status s = OpenProject(m, folder / "refused.KRV");
    ASSERT_FALSE(s.ok);
    EXPECT_EQ(s.message.FullText(), c.message);
    ExpectSameStoredValues(m, before);
    EXPECT_EQ(m.ProjectFileName, before.ProjectFileName);
    EXPECT_EQ(m.PathToIESFiles, before.PathToIESFiles);
  }
}

TEST(OpenProject, ValuesAtTheEdgeOfTheirRangesAndAnAreaNeverSetOpen) {
  TempFolder folder;
  WriteText(folder / "A.IES", IesFile("3000"));
  std::string text = UsableProject(folder);
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"MaintainanceFactor=0.8", "MaintainanceFactor=1"},
           {"Ceiling=0.7", "Ceiling=1"},
           {"Floor=0.2", "Floor=0"},
           {"WorkPlaneHeight=0.8", "WorkPlaneHeight=0"},
           {"[Custom]\nWidth=40\nLength=25", "[Custom]\nWidth=0\nLength=0"},
           {"UserLumens=3000", "UserLumens=-1"},
       })
    text.replace(text.find(from), from.size(), to);
  WriteText(folder / "edge.KRV", text);
  ProjectModel m;
  const Status s = OpenProject(m, folder / "edge.KRV");
  ASSERT_TRUE(s.ok) << s.message.FullText();
  EXPECT_EQ(m.Name, "Opened");
  EXPECT_EQ(m.MaintainanceFactor, 1.0f);
  EXPECT_EQ(m.CeilingReflectance, 1.0f);
  EXPECT_EQ(m.Custom.Width, 0.0f);
  // Absolute-photometry projects store -1: the file's own lumens.
  EXPECT_EQ(m.Slots[1].UserLumens, 3000.0f);
  EXPECT_EQ(m.Slots[1].LumenScale, 1.0f);
}

TEST(OpenProject, AProjectSavedFromTheStartValuesOpensAgain) {
  TempFolder folder;
  ProjectModel fresh;
  fresh.ProjectFileName = folder / "fresh.KRV";
  ASSERT_TRUE(WriteProjectFile(fresh).ok);
  ProjectModel opened;
  const Status s = OpenProject(opened, fresh.ProjectFileName);
  ASSERT_TRUE(s.ok) << s.message.FullText();
  EXPECT_EQ(ProjectSnapshot(opened), ProjectSnapshot(fresh));
}

TEST(OpenProject, AnAreaStoredAsZeroByZeroIsAnAreaNeverConfirmed) {
  // Projects saved before the start values were the file's defaults hold 0 x 0 for a custom area
  // and a wall whose dialog was never confirmed; they open as they did, for the dialog to ask.
  FakeIESReader reader;
  ProjectModel m;
  ASSERT_TRUE(
      ReadFromText(m, "[Custom]\nWidth=0\nLength=0\n[Building]\nWidth=0\nHeight=0\n", reader).ok);
  EXPECT_EQ(m.Custom.Width, 0.0f);
  EXPECT_EQ(m.Custom.Length, 0.0f);
  EXPECT_EQ(m.Building.Width, 0.0f);
  EXPECT_EQ(m.Building.Height, 0.0f);
}

TEST(ReadProject, TheStartValuesAreTheDefaultsOfTheFile) {
  // One default per value: a model that has every stored value changed reads a file without
  // keys back to what a project starts with. A slot without a file keeps its lumens, as the
  // reader reads them only for a file.
  TempFolder folder;
  ProjectModel m;
  FillEveryValue(m, folder);
  m.Slots = PhotometrySlots{};
  FakeIESReader reader;
  ASSERT_TRUE(ReadFromText(m, "", reader).ok);
  EXPECT_EQ(ProjectSnapshot(m), ProjectSnapshot(ProjectModel{}));
}

TEST(OpenProject, AFileWithNoneOfTheProjectsSectionsIsNoProject) {
  TempFolder folder;
  std::string noise(100000, '\0');
  unsigned state = 12345;
  for (char& c : noise) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 16);
  }
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"noise.KRV", noise},
      {"empty.KRV", ""},
      {"notes.KRV", "[Shopping]\nMilk=2\n"},
      {"settings.ini", "[DeskTop]\nTop=0\n[History]\n1=x.KRV\n"},
  };
  for (const auto& c : cases) {
    WriteText(folder / c.name, c.text);
    ProjectModel m;
    m.Name = "Current";
    const Status s = OpenProject(m, folder / c.name);
    ASSERT_FALSE(s.ok) << c.name;
    EXPECT_EQ(s.message.FullText(), folder / c.name + " is not a Veltaro project file");
    EXPECT_EQ(m.Name, "Current");
    m.ProjectFileName = folder / c.name;
    EXPECT_FALSE(ReadProjectFile(m).ok) << c.name;
  }
  // One section of a project is enough: the rest takes its defaults.
  WriteText(folder / "bare.KRV", "[Luminaire7]\n");
  ProjectModel m;
  ASSERT_TRUE(OpenProject(m, folder / "bare.KRV").ok);
  EXPECT_EQ(m.Name, "Untitled");
}

TEST(CountLuminairesPerType, CountsPointByPointTypesOneToFour) {
  ProjectModel m;
  PlacementList& list = m.List(CalcKind::IndoorPointByPoint);
  const int types[] = {1, 2, 2, 4, 0, 9, 34, 255};
  list.Count = 8;
  for (int i = 0; i < 8; ++i) list[i].Slot = static_cast<std::uint8_t>(types[i]);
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
      "[Project]\nName=Untitled\nModel=\nMiscCount=0\n",
      "[Print]\n3DLuxWebPrint=1\nIsoLuxPrint=1\nLuxGridPrint=1\nIsoLShowLum=1\nIsoLDrawSports=1\n"
      "IsoLLumType=0\n",
      "[Reflectances]\nCeiling=0.800000011920929\nFloor=0.200000002980232\nWalls=0.5\n",
      "[Indoor]\nRoomLength=6\nRoomWidth=4\nCeilingHeight=2.70000004768372\n"
      "WorkPlaneHeight=0.699999988079071\n",
      "[Luminaire1]\nFileName=\nUserLumens=1000\n",
      "[Luminaire34]\nFileName=\nUserLumens=1000\n",
      "[QuickLayout]\nLuxLevel=0\n",
      "[OutDoor]\nOutDoorType=2\nSportsType=0\nSportsCalcCBA=0\nTennisNumCourts=0\n"
      "BasketBallNumCourts=0\nVolleyBallNumCourts=0\n",
      "[Custom]\nWidth=30\nLength=20\n",
      "[RoadWay]\nArrangement=0\nIntsctnDistance=5\nMountingHeight=8\nArmLength=1.5\n"
      "Spacing=30\nLaneWidth=10\nRoadLength=60\nTilt=0\nBeyondLeft=1\nBeyondRight=1\n",
      "[RoadWayLums1]\nx=0\ny=0\nType=1\nOrientation=0\nTilt=0\nMountingHeight=0\n",
      "[Building]\nWidth=20\nHeight=30\nTopView=1\nSideView=1\n",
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
  EXPECT_EQ(s.message.FullText(), "Unable to write to " + m.ProjectFileName + ": File too large");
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
    if (s.message.FullText() != "Unable to write to " + m.ProjectFileName + ": the folder " +
                                    folder.path().string() +
                                    " takes no new files (Permission denied)") {
      return "message: " + s.message.FullText();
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
  EXPECT_EQ(s.message.FullText(), "Unable to write to " + m.ProjectFileName + ": Not a directory");
}

TEST(HoldsAProject, AnySectionOfTheProjectTablesMakesAProject) {
  const struct {
    const char* text;
    bool project;
  } cases[] = {
      {"[General]\n", true},       {"[Project]\nName=x\n", true},
      {"[Print]\n", true},         {"[Reflectances]\n", true},
      {"[Indoor]\n", true},        {"[QuickLayout]\n", true},
      {"[OutDoor]\n", true},       {"[Custom]\n", true},
      {"[RoadWay]\n", true},       {"[Building]\n", true},
      {"[Luminaire34]\n", true},   {"[TennisLums1]\n", true},
      {"[BuildingLums1]\n", true}, {"", false},
      {"[History]\n1=x\n", false}, {"[DeskTop]\n", false},
      {"[TennisLums2]\n", false},  {"[Luminaire35]\n", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HoldsAProject(ProfileFile::Parse(c.text)), c.project) << c.text;
}

}  // namespace
}  // namespace veltaro
