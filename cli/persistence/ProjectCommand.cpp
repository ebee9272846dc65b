#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/core/CommandMessage.h"
#include "cli/core/Commands.h"
#include "cli/core/ExitStatus.h"
#include "engine/core/CalcKind.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/OpenProject.h"
#include "engine/persistence/OutputFiles.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectFile.h"

namespace veltaro::cli {

namespace {

// The shortest text that reads back as the same single-precision value.
std::string Num(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string CodedName(std::string_view name) {
  return name.empty() ? std::string("unknown") : std::string(name);
}

void PrintProject(std::FILE* out, const ProjectModel& m) {
  std::fprintf(out, "Project: %s\n", m.Name.c_str());
  std::fprintf(out, "Model: %s\n", m.Model.c_str());
  for (const std::string& line : m.Misc) std::fprintf(out, "  %s\n", line.c_str());
  std::fprintf(out, "File: %s\n", m.ProjectFileName.c_str());
  std::fprintf(out, "\nRoom: length %s m, width %s m, ceiling %s m, work plane %s m\n",
               Num(m.RoomLength).c_str(), Num(m.RoomWidth).c_str(), Num(m.CeilingHeight).c_str(),
               Num(m.WorkPlaneHeight).c_str());
  std::fprintf(out, "Reflectances: ceiling %s, walls %s, floor %s\n",
               Num(m.CeilingReflectance).c_str(), Num(m.WallsReflectance).c_str(),
               Num(m.FloorReflectance).c_str());
  std::fprintf(out, "Maintenance factor: %s\n", Num(m.MaintainanceFactor).c_str());
  if (m.InterReflections == InterReflectionModel::Radiosity)
    std::fprintf(
        out, "Inter-reflections: radiosity, patch size %s%s\n",
        m.RadiosityPatchSize > 0.0f ? (Num(m.RadiosityPatchSize) + " m").c_str() : "automatic",
        m.RadiosityWorkPlaneReflects ? ", the work plane in place of the floor" : "");
  else
    std::fprintf(out, "Inter-reflections: zonal cavity\n");
  std::fprintf(out, "Grid points: %d x %d\n", m.xCalcs, m.yCalcs);
  std::fprintf(out, "Quick layout lux level: %s lx\n", Num(m.LuxLevel).c_str());

  std::fprintf(out, "\nOutdoor type: %d %s\n", Code(m.OutDoorType),
               CodedName(NameOf(m.OutDoorType, kOutdoorTypeNames)).c_str());
  std::fprintf(out, "Sports field: %d %s%s; courts: tennis %d, volleyball %d, basketball %d\n",
               Code(m.SportsType), CodedName(NameOf(m.SportsType, kSportsTypeNames)).c_str(),
               m.SportsCalcCBA ? ", court boundary area only" : "", m.TennisNumCourts,
               m.VolleyBallNumCourts, m.BasketBallNumCourts);
  std::fprintf(out, "Custom area: %s x %s m\n", Num(m.Custom.Width).c_str(),
               Num(m.Custom.Length).c_str());
  const RoadwaySettings& r = m.RoadWay;
  std::fprintf(
      out,
      "Roadway: arrangement %d, length %s m, lane width %s m, spacing %s m, mounting height %s m, "
      "arm %s m, first luminaire at %s m, tilt %s deg\n",
      Code(r.Arrangement), Num(r.RoadLength).c_str(), Num(r.LaneWidth).c_str(),
      Num(r.Spacing).c_str(), Num(r.MountingHeight).c_str(), Num(r.ArmLength).c_str(),
      Num(r.IntsctnDistance).c_str(), Num(r.Tilt).c_str());
  std::fprintf(out, "Building wall: %s x %s m\n", Num(m.Building.Width).c_str(),
               Num(m.Building.Height).c_str());

  std::fprintf(out, "\nSlots:\n");
  int filled = 0;
  for (int n = 1; n <= PhotometrySlots::kCount; ++n) {
    const SlotPhotometry& slot = m.Slots[n];
    if (!slot.HasFile()) continue;
    ++filled;
    const CalcKindInfo& kind = Info(KindOfSlot(n));
    std::fprintf(out, "  %2d  %s, type %d: %s, %s lm (file %s lm, scale %s)\n", n,
                 std::string(kind.label).c_str(), n - kind.firstSlot + 1, slot.FileName.c_str(),
                 Num(slot.UserLumens).c_str(), Num(slot.LumensPerLamp).c_str(),
                 Num(slot.LumenScale).c_str());
  }
  if (filled == 0) std::fprintf(out, "  (none)\n");

  std::fprintf(out, "\nPlacements:\n");
  for (CalcKind kind : kProjectListOrder)
    std::fprintf(out, "  %-18s %d\n", std::string(Info(kind).listPrefix).c_str(),
                 m.List(kind).Count);
}

}  // namespace

int RunProjectCommand(const std::vector<std::string>& args) {
  std::string input;
  std::optional<std::string> output;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--save" && i + 1 < args.size()) {
      output = args[++i];
    } else if (args[i].starts_with("-") || !input.empty()) {
      PrintUsage(true);
      return 2;
    } else {
      input = args[i];
    }
  }
  if (input.empty()) {
    PrintUsage(true);
    return 2;
  }

  ProjectReadHooks hooks;
  // Nobody to ask here: say which file is missing, and go on as a user who gives up the search.
  hooks.locate = [](const LocateFileRequest& request) -> std::optional<std::string> {
    PrintCommandMessage("project", "IES file " + request.fileName + " for " +
                                       std::string(request.label) + " not found; slot " +
                                       std::to_string(request.slot) + " is left without a file");
    return std::nullopt;
  };
  hooks.show = [](const Message& message) { PrintCommandMessage("project", message.FullText()); };

  ProjectModel model;
  if (const Status opened = OpenProject(model, input, hooks); !opened) {
    PrintCommandMessage("project", opened.message.FullText());
    return kExitProject;
  }
  if (output && (*output == kStandardOutputName || IsStandardOutput(*output))) {
    // The project is the output: what is shown goes to standard error.
    PrintProject(stderr, model);
    ProfileFile file;
    WriteProject(model, file);
    OutputFiles outputs;
    Status saved = outputs.AddStandardOutput(file.Text());
    if (saved) saved = outputs.Commit();
    if (!saved) {
      PrintCommandMessage("project", saved.message.FullText());
      return kExitWrite;
    }
    return 0;
  }
  PrintProject(stdout, model);

  if (output) {
    std::error_code ec;
    std::filesystem::path out = std::filesystem::absolute(*output, ec);
    model.ProjectFileName = ec ? *output : out.lexically_normal().string();
    if (const Status saved = WriteProjectFile(model); !saved) {
      PrintCommandMessage("project", saved.message.FullText());
      return kExitWrite;
    }
    std::printf("\nSaved to %s\n", model.ProjectFileName.c_str());
  }
  return 0;
}

}  // namespace veltaro::cli
