#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/CalcKind.h"
#include "engine/persistence/OpenProject.h"
#include "engine/persistence/ProjectFile.h"
#include "engine/photometry/PhotometricFile.h"

namespace veltaro {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(VELTARO_TEST_DATA_DIR).parent_path().parent_path();

std::string Real(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}

// Every value the project file gives the model, one a line, the paths from the project's folder
// on: what a project read today must read as for as long as its keys are kept.
std::string DescribeModel(const ProjectModel& m, const std::string& folder) {
  std::ostringstream out;
  const auto path = [&](const std::string& p) {
    return p.rfind(folder, 0) == 0 ? "<folder>/" + p.substr(folder.size()) : p;
  };
  out << "MaintainanceFactor=" << Real(m.MaintainanceFactor) << "\n"
      << "xCalcs=" << m.xCalcs << "\nyCalcs=" << m.yCalcs << "\n"
      << "IsoLShade=" << m.IsoLShade << "\nIsoLGrey=" << m.IsoLGrey << "\n"
      << "3DLuxWebPlot=" << m.LuxWebPlot3D << "\nIsoLuxPlot=" << m.IsoLuxPlot << "\n"
      << "LuxGridPlot=" << m.LuxGridPlot << "\nDrawSportsDims=" << m.DrawSportsDims << "\n"
      << "CIEOrient=" << m.CIEOrient << "\n"
      << "Name=" << m.Name << "\nModel=" << m.Model << "\n";
  for (size_t i = 0; i < m.Misc.size(); ++i) out << "Misc" << i + 1 << "=" << m.Misc[i] << "\n";
  out << "3DLuxWebPrint=" << m.LuxWebPrint3D << "\nIsoLuxPrint=" << m.IsoLuxPrint << "\n"
      << "LuxGridPrint=" << m.LuxGridPrint << "\nIsoLShowLum=" << m.IsoLShowLum << "\n"
      << "IsoLDrawSports=" << m.IsoLDrawSports << "\nIsoLLumType=" << Code(m.IsoLLumType) << "\n"
      << "Ceiling=" << Real(m.CeilingReflectance) << "\nFloor=" << Real(m.FloorReflectance)
      << "\nWalls=" << Real(m.WallsReflectance) << "\n"
      << "RoomLength=" << Real(m.RoomLength) << "\nRoomWidth=" << Real(m.RoomWidth) << "\n"
      << "CeilingHeight=" << Real(m.CeilingHeight)
      << "\nWorkPlaneHeight=" << Real(m.WorkPlaneHeight) << "\n";
  for (int n = 1; n <= PhotometrySlots::kCount; ++n) {
    const SlotPhotometry& s = m.Slots[n];
    if (!s.HasFile()) continue;
    out << "Luminaire" << n << " " << path(s.FileName) << " UserLumens=" << Real(s.UserLumens)
        << " LumenScale=" << Real(s.LumenScale) << "\n";
  }
  out << "LuxLevel=" << Real(m.LuxLevel) << "\n";
  out << "TypeCounts=" << int{m.Counts[1]} << " " << int{m.Counts[2]} << " " << int{m.Counts[3]}
      << " " << int{m.Counts[4]} << " " << int{m.Counts[5]} << "\n";
  out << "OutDoorType=" << Code(m.OutDoorType) << "\nSportsType=" << Code(m.SportsType) << "\n"
      << "SportsCalcCBA=" << m.SportsCalcCBA << "\n"
      << "TennisNumCourts=" << m.TennisNumCourts
      << "\nBasketBallNumCourts=" << m.BasketBallNumCourts
      << "\nVolleyBallNumCourts=" << m.VolleyBallNumCourts << "\n"
      << "Custom Width=" << Real(m.Custom.Width) << " Length=" << Real(m.Custom.Length) << "\n";
  const RoadwaySettings& r = m.RoadWay;
  out << "Arrangement=" << Code(r.Arrangement) << "\nIntsctnDistance=" << Real(r.IntsctnDistance)
      << "\nMountingHeight=" << Real(r.MountingHeight) << "\nArmLength=" << Real(r.ArmLength)
      << "\nSpacing=" << Real(r.Spacing) << "\nLaneWidth=" << Real(r.LaneWidth)
      << "\nRoadLength=" << Real(r.RoadLength) << "\nTilt=" << Real(r.Tilt)
      << "\nBeyondLeft=" << r.BeyondLeft << "\nBeyondRight=" << r.BeyondRight << "\n"
      << "Building Width=" << Real(m.Building.Width) << " Height=" << Real(m.Building.Height)
      << " TopView=" << m.Building.TopView << " SideView=" << m.Building.SideView << "\n";
  for (const CalcKind kind : kProjectListOrder) {
    const PlacementList& list = m.List(kind);
    out << Info(kind).listPrefix << " " << int{list.Count} << "\n";
    for (int i = 0; i < list.Count; ++i) {
      const LuminairePlacement& p = list[i];
      out << "  " << Real(p.x) << " " << Real(p.y) << " type " << int{p.Slot} << " orientation "
          << Real(p.Orientation) << " tilt " << Real(p.Tilt) << " height " << Real(p.MountingHeight)
          << "\n";
    }
  }
  return out.str();
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Case {
  const char* project;   // from the repository's root
  const char* expected;  // in tests/data/projects
};

// The models below were written down from these files before their keys were put into one table
// that the reader and the writer walk; the example and the benchmark's scene are read with their
// photometric files beside them, the fixtures lack most keys on purpose.
const Case kCases[] = {
    {"examples/Example.KRV", "Example.model.txt"},
    {"bench/ReferenceScene.KRV", "ReferenceScene.model.txt"},
    {"tests/data/projects/NoKeys.KRV", "NoKeys.model.txt"},
    {"tests/data/projects/MissingKeys.KRV", "MissingKeys.model.txt"},
};

TEST(ProjectRead, ReadsEveryStoredProjectAsBefore) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.project);
    const fs::path project = kRoot / c.project;
    ProjectModel model;
    ProjectReadHooks hooks;
    hooks.readIES = ReadPhotometricFile;
    ASSERT_TRUE(OpenProject(model, project.string(), hooks).ok);
    const std::string expected = ReadText(kRoot / "tests/data/projects" / c.expected);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(DescribeModel(model, project.parent_path().string() + "/"), expected);
  }
}

}  // namespace
}  // namespace veltaro
