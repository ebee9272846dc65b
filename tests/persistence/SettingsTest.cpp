#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/persistence/Settings.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

TEST(SettingsFilePath, LiesInTheUsersConfigurationHome) {
  EXPECT_EQ(SettingsFilePathFor("/xdg", "/home/u"), "/xdg/Veltaro/Korvo.Ini");
  EXPECT_EQ(SettingsFilePathFor("", "/home/u"), "/home/u/.config/Veltaro/Korvo.Ini");
  EXPECT_EQ(SettingsFilePathFor("relative/dir", "/home/u"), "/home/u/.config/Veltaro/Korvo.Ini");
}

TEST(ReadSettings, AMissingFileGivesEveryDefault) {
  TempFolder folder;
  ProjectModel m;
  m.RoomLength = 20.0f;
  m.xCalcs = 300;
  m.IsoLuxPlot = false;
  m.LuxWebPrint3D = false;
  m.FloorReflectance = 0.9f;
  m.Building.TopView = false;
  SettingsRecord record;
  ASSERT_TRUE(ReadSettings(m, record, folder / "Veltaro/Korvo.Ini", "/opt/veltaro/").ok);
  EXPECT_EQ(m.PathToIESFiles, "/opt/veltaro/");
  EXPECT_EQ(m.RoomLength, 6.0f);
  EXPECT_EQ(m.xCalcs, 100);
  EXPECT_TRUE(m.IsoLuxPlot);
  EXPECT_TRUE(m.LuxWebPrint3D);
  EXPECT_EQ(m.FloorReflectance, 0.2f);
  EXPECT_TRUE(m.Building.TopView);
  EXPECT_EQ(record.Top, 0);
  EXPECT_EQ(record.Left, 0);
  EXPECT_EQ(record.Width, 600);
  EXPECT_EQ(record.Height, 400);
  EXPECT_EQ(record.State, WindowState::Maximised);
  EXPECT_EQ(record.History, HistoryCaptions{});
}

TEST(Settings, WritesAndReadsBackEveryKey) {
  TempFolder folder;
  const std::string path = folder / "config/Veltaro/Korvo.Ini";  // the folder is made on write
  ProjectModel m;
  m.PathToIESFiles = "/home/u/ies/";
  m.RoomLength = 8.5f;
  m.RoomWidth = 5.25f;
  m.CeilingHeight = 3.1f;
  m.WorkPlaneHeight = 0.85f;
  m.MaintainanceFactor = 0.8f;
  m.xCalcs = 250;
  m.yCalcs = 40;
  m.IsoLShade = true;
  m.IsoLGrey = true;
  m.LuxWebPlot3D = false;
  m.IsoLuxPlot = false;
  m.LuxGridPlot = false;
  m.DrawSportsDims = true;
  m.CIEOrient = true;
  m.Building.TopView = false;
  m.Building.SideView = false;
  m.LuxWebPrint3D = false;
  m.IsoLuxPrint = false;
  m.LuxGridPrint = false;
  m.IsoLShowLum = false;
  m.IsoLDrawSports = false;
  m.IsoLLumType = LuminaireMarker::Squares;
  m.CeilingReflectance = 0.7f;
  m.FloorReflectance = 0.1f;
  m.WallsReflectance = 0.3f;
  SettingsRecord record{
      12, 34, 1024, 768, WindowState::Minimised, {"&1: /p/b.KRV", "&2: /p/a.KRV"}};
  ASSERT_TRUE(WriteSettings(m, record, path).ok);

  const std::string text = ReadText(path);
  EXPECT_NE(text.find("[General]\nPathToIESFiles=/home/u/ies/\nRoomLength=8.5\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[History]\n1=&1: /p/b.KRV\n2=&2: /p/a.KRV\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("3="), std::string::npos) << text;
  EXPECT_NE(text.find("WindowState=Minimised\n"), std::string::npos) << text;

  ProjectModel back;
  SettingsRecord backRecord;
  ASSERT_TRUE(ReadSettings(back, backRecord, path, "/unused/").ok);
  EXPECT_EQ(back.PathToIESFiles, m.PathToIESFiles);
  EXPECT_EQ(back.RoomLength, m.RoomLength);
  EXPECT_EQ(back.RoomWidth, m.RoomWidth);
  EXPECT_EQ(back.CeilingHeight, m.CeilingHeight);
  EXPECT_EQ(back.WorkPlaneHeight, m.WorkPlaneHeight);
  EXPECT_EQ(back.MaintainanceFactor, m.MaintainanceFactor);
  EXPECT_EQ(back.xCalcs, m.xCalcs);
  EXPECT_EQ(back.yCalcs, m.yCalcs);
  EXPECT_EQ(back.IsoLShade, m.IsoLShade);
  EXPECT_EQ(back.IsoLGrey, m.IsoLGrey);
  EXPECT_EQ(back.LuxWebPlot3D, m.LuxWebPlot3D);
  EXPECT_EQ(back.IsoLuxPlot, m.IsoLuxPlot);
  EXPECT_EQ(back.LuxGridPlot, m.LuxGridPlot);
  EXPECT_EQ(back.DrawSportsDims, m.DrawSportsDims);
  EXPECT_EQ(back.CIEOrient, m.CIEOrient);
  EXPECT_EQ(back.Building.TopView, m.Building.TopView);
  EXPECT_EQ(back.Building.SideView, m.Building.SideView);
  EXPECT_EQ(back.LuxWebPrint3D, m.LuxWebPrint3D);
  EXPECT_EQ(back.IsoLuxPrint, m.IsoLuxPrint);
  EXPECT_EQ(back.LuxGridPrint, m.LuxGridPrint);
  EXPECT_EQ(back.IsoLShowLum, m.IsoLShowLum);
  EXPECT_EQ(back.IsoLDrawSports, m.IsoLDrawSports);
  EXPECT_EQ(back.IsoLLumType, m.IsoLLumType);
  EXPECT_EQ(back.CeilingReflectance, m.CeilingReflectance);
  EXPECT_EQ(back.FloorReflectance, m.FloorReflectance);
  EXPECT_EQ(back.WallsReflectance, m.WallsReflectance);
  EXPECT_EQ(backRecord.Top, 12);
  EXPECT_EQ(backRecord.Left, 34);
  EXPECT_EQ(backRecord.Width, 1024);
  EXPECT_EQ(backRecord.Height, 768);
  EXPECT_EQ(backRecord.State, WindowState::Minimised);
  EXPECT_EQ(backRecord.History, record.History);
}

TEST(ReadSettings, OnlyTheThreeExactWindowStatesCount) {
  const struct {
    const char* text;
    WindowState state;
  } cases[] = {
      {"Normal", WindowState::Normal},       {"Maximised", WindowState::Maximised},
      {"Minimised", WindowState::Minimised}, {"maximised", WindowState::Normal},
      {"Maximized", WindowState::Normal},    {"", WindowState::Normal},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    WriteText(folder / "Korvo.Ini", std::string("[DeskTop]\nWindowState=") + c.text + "\n");
    ProjectModel m;
    SettingsRecord record;
    ASSERT_TRUE(ReadSettings(m, record, folder / "Korvo.Ini", "/").ok);
    EXPECT_EQ(record.State, c.state) << c.text;
  }
}

TEST(ReadSettings, APlotFlagOfZeroStartsUnchecked) {
  TempFolder folder;
  WriteText(folder / "Korvo.Ini", "[General]\nIsoLuxPlot=0\n");
  ProjectModel m;
  SettingsRecord record;
  ASSERT_TRUE(ReadSettings(m, record, folder / "Korvo.Ini", "/").ok);
  EXPECT_FALSE(m.IsoLuxPlot);
  EXPECT_TRUE(m.LuxWebPlot3D);
}

TEST(ReadSettings, ARealThatIsNoNumberStopsTheRead) {
  TempFolder folder;
  WriteText(folder / "Korvo.Ini",
            "[General]\nRoomLength=7\nRoomWidth=wide\nxCalcs=200\n[History]\n1=&1: /p/a.KRV\n");
  ProjectModel m;
  SettingsRecord record;
  const Status s = ReadSettings(m, record, folder / "Korvo.Ini", "/");
  ASSERT_FALSE(s.ok);
  EXPECT_EQ(s.message.text, "'wide' is not a valid floating point value");
  EXPECT_EQ(m.RoomLength, 7.0f);
  EXPECT_EQ(m.xCalcs, 100);
  EXPECT_EQ(record.History[0], "");
}

TEST(WriteSettings, KeepsTheLinesItDoesNotWrite) {
  TempFolder folder;
  const std::string path = folder / "Korvo.Ini";
  WriteText(path, "[History]\n1=&1: /p/old.KRV\n4=&4: /p/four.KRV\n[Mine]\nkey=value\n");
  SettingsRecord record;
  record.History[0] = "&1: /p/new.KRV";
  ASSERT_TRUE(WriteSettings(ProjectModel{}, record, path).ok);
  const std::string text = ReadText(path);
  // The file's entries follow the new one, numbered afresh; the old fourth key is emptied.
  EXPECT_NE(text.find("[History]\n1=&1: /p/new.KRV\n4=\n2=&2: /p/old.KRV\n3=&3: /p/four.KRV\n"
                      "[Mine]\nkey=value\n"),
            std::string::npos)
      << text;
}

// Two instances read the same history at their start, each opens a project of its own, and they
// close one after the other: the file lists both projects once, the last writer's first.
TEST(WriteSettings, TwoInstancesKeepEachOthersProjects) {
  TempFolder folder;
  const std::string path = folder / "Korvo.Ini";
  WriteText(path, "[History]\n1=&1: /p/x.KRV\n2=&2: /p/y.KRV\n");
  ProjectModel model;
  SettingsRecord first;
  SettingsRecord second;
  ASSERT_TRUE(ReadSettings(model, first, path, "/").ok);
  ASSERT_TRUE(ReadSettings(model, second, path, "/").ok);
  first.History = PushRecentProject(first.History, "/p/a.KRV");
  second.History = PushRecentProject(second.History, "/p/y.KRV");
  second.History = PushRecentProject(second.History, "/p/b.KRV");
  ASSERT_TRUE(WriteSettings(model, first, path).ok);
  ASSERT_TRUE(WriteSettings(model, second, path).ok);

  SettingsRecord after;
  ASSERT_TRUE(ReadSettings(model, after, path, "/").ok);
  const HistoryCaptions expected{"&1: /p/b.KRV", "&2: /p/a.KRV", "&3: /p/x.KRV", "&4: /p/y.KRV"};
  EXPECT_EQ(after.History, expected) << ReadText(path);
}

// Writers in separate processes at once, each with its own project: every project is listed,
// once, whoever came last.
TEST(WriteSettings, ConcurrentWritersLoseNoProject) {
  TempFolder folder;
  const std::string path = folder / "Korvo.Ini";
  WriteText(path, "");
  constexpr int kWriters = 4;
  std::vector<pid_t> children;
  for (int k = 0; k < kWriters; ++k) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SettingsRecord record;
      record.History[0] = "&1: /p/" + std::to_string(k) + ".KRV";
      bool ok = true;
      for (int round = 0; round < 20; ++round)
        ok = WriteSettings(ProjectModel{}, record, path).ok && ok;
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  ProjectModel model;
  SettingsRecord after;
  ASSERT_TRUE(ReadSettings(model, after, path, "/").ok);
  std::vector<std::string> listed;
  for (const std::string& caption : after.History) listed.push_back(HistoryEntryPath(caption));
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"/p/0.KRV", "/p/1.KRV", "/p/2.KRV", "/p/3.KRV"}))
      << ReadText(path);
}

}  // namespace
}  // namespace veltaro
