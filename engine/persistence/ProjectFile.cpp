#include "engine/persistence/ProjectFile.h"
#include "engine/persistence/SharedSections.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/AreaSides.h"
#include "engine/editors/RoomEntry.h"
#include "engine/persistence/ConfigurationCheck.h"
#include "engine/persistence/GlareObserverKeys.h"
#include "engine/persistence/KeyReader.h"
#include "engine/persistence/MissingIESFile.h"
#include "engine/persistence/OutputFiles.h"
#include "engine/persistence/PlacementSections.h"
#include "engine/persistence/ReachablePath.h"
#include "engine/persistence/RoadSection.h"
#include "engine/photometry/UserLumens.h"

namespace veltaro {

namespace {

std::string SlotSection(int n) {
  return "Luminaire" + std::to_string(n);
}
std::string CountKey(std::string_view prefix) {
  return "Num" + std::string(prefix);
}
std::string PlacementSection(std::string_view prefix, int i) {
  return std::string(prefix) + std::to_string(i);
}

int WrittenCount(const PlacementList& list) {
  return std::min<int>(list.Count, PlacementList::kCapacity);
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(ReachablePath(path), ec);
}

// The area dialog's rule on an area read from a project. An area whose dialog was never
// confirmed is stored as 0 by 0 and is not held to it: the calculation asks for the sides then.
void CheckStoredArea(KeyReader& read, std::string_view section, std::string_view lengthKey,
                     std::string_view lengthDefault, float length, std::string_view widthKey,
                     std::string_view widthDefault, float width) {
  if (!read.ok() || (length == 0.0f && width == 0.0f)) return;
  const Status sides = CheckAreaSides(length, width);
  if (sides.ok) return;
  const bool lengthBad = !(length > 0.0f);
  read.Refuse(section, lengthBad ? lengthKey : widthKey, lengthBad ? lengthDefault : widthDefault,
              sides.message.text);
}

}  // namespace

void WritePhotometrySlot(const ProjectModel& model, ProfileFile& file, int n) {
  const std::string section = SlotSection(n);
  file.WriteString(section, "FileName", model.Slots[n].FileName);
  file.WriteFloat(section, "UserLumens", model.Slots[n].UserLumens);
}

void SavePlacementList(ProfileFile& file, std::string_view prefix, const PlacementList& list) {
  const int count = WrittenCount(list);
  file.WriteInteger("General", CountKey(prefix), count);
  for (int i = 1; i <= count; ++i) {
    const LuminairePlacement& p = list[i - 1];
    const std::string section = PlacementSection(prefix, i);
    file.WriteFloat(section, "x", p.x);
    file.WriteFloat(section, "y", p.y);
    file.WriteInteger(section, "Type", p.Slot);
    file.WriteFloat(section, "Orientation", p.Orientation);
    file.WriteFloat(section, "Tilt", p.Tilt);
    file.WriteFloat(section, "MountingHeight", p.MountingHeight);
  }
}

void WriteProject(const ProjectModel& m, ProfileFile& f) {
  const auto list = [&](CalcKind kind) {
    SavePlacementList(f, Info(kind).listPrefix, m.List(kind));
  };

  f.WriteFloat("General", "MaintainanceFactor", m.MaintainanceFactor);
  f.WriteInteger("General", "xCalcs", m.xCalcs);
  f.WriteInteger("General", "yCalcs", m.yCalcs);
  f.WriteInteger("General", "OutDoorType", Code(m.OutDoorType));
  f.WriteInteger("General", "SportsType", Code(m.SportsType));
  f.WriteBool("General", "SportsCalcCBA", m.SportsCalcCBA);
  WriteDiagramOptions(m, f);

  f.WriteString("Project", "Name", m.Name);
  f.WriteString("Project", "Model", m.Model);
  f.WriteInteger("Project", "MiscCount", static_cast<int>(m.Misc.size()));
  for (size_t i = 0; i < m.Misc.size(); ++i)
    f.WriteString("Project", "Misc" + std::to_string(i + 1), m.Misc[i]);

  WritePrintAndReflectances(m, f);

  f.WriteFloat("Indoor", "RoomLength", m.RoomLength);
  f.WriteFloat("Indoor", "RoomWidth", m.RoomWidth);
  f.WriteFloat("Indoor", "CeilingHeight", m.CeilingHeight);
  f.WriteFloat("Indoor", "WorkPlaneHeight", m.WorkPlaneHeight);
  f.WriteInteger("Indoor", "InterReflectionModel", Code(m.InterReflections));
  f.WriteFloat("Indoor", "RadiosityPatchSize", m.RadiosityPatchSize);
  f.WriteBool("Indoor", "RadiosityWorkPlaneReflects", m.RadiosityWorkPlaneReflects);

  for (int n = 1; n <= PhotometrySlots::kCount; ++n) WritePhotometrySlot(m, f, n);

  f.WriteFloat("QuickLayout", "LuxLevel", m.LuxLevel);
  list(CalcKind::IndoorQuick);
  list(CalcKind::IndoorPointByPoint);
  WriteGlareObservers(m, f);

  f.WriteInteger("OutDoor", "OutDoorType", Code(m.OutDoorType));
  f.WriteInteger("OutDoor", "SportsType", Code(m.SportsType));
  f.WriteBool("OutDoor", "SportsCalcCBA", m.SportsCalcCBA);
  f.WriteInteger("OutDoor", "TennisNumCourts", m.TennisNumCourts);
  f.WriteInteger("OutDoor", "BasketBallNumCourts", m.BasketBallNumCourts);
  f.WriteInteger("OutDoor", "VolleyBallNumCourts", m.VolleyBallNumCourts);
  list(CalcKind::Tennis);
  list(CalcKind::Volleyball);
  list(CalcKind::Basketball);
  list(CalcKind::Football);
  list(CalcKind::FootballTrack);

  f.WriteFloat("Custom", "Width", m.Custom.Width);
  f.WriteFloat("Custom", "Length", m.Custom.Length);
  list(CalcKind::CustomArea);

  const RoadwaySettings& r = m.RoadWay;
  f.WriteInteger("RoadWay", "Arrangement", Code(r.Arrangement));
  f.WriteFloat("RoadWay", "IntsctnDistance", r.IntsctnDistance);
  f.WriteFloat("RoadWay", "MountingHeight", r.MountingHeight);
  f.WriteFloat("RoadWay", "ArmLength", r.ArmLength);
  f.WriteFloat("RoadWay", "Spacing", r.Spacing);
  f.WriteFloat("RoadWay", "LaneWidth", r.LaneWidth);
  f.WriteFloat("RoadWay", "RoadLength", r.RoadLength);
  f.WriteFloat("RoadWay", "Tilt", r.Tilt);
  list(CalcKind::Roadway);
  f.WriteBool("RoadWay", "BeyondLeft", r.BeyondLeft);
  f.WriteBool("RoadWay", "BeyondRight", r.BeyondRight);
  WriteRoadSection(m, f);
  list(CalcKind::BuildingExterior);

  f.WriteFloat("Building", "Width", m.Building.Width);
  f.WriteFloat("Building", "Height", m.Building.Height);
  f.WriteBool("Building", "TopView", m.Building.TopView);
  f.WriteBool("Building", "SideView", m.Building.SideView);
}

void ProtectPhotometryFiles(const ProjectModel& model, OutputFiles& outputs) {
  for (int n = 1; n <= PhotometrySlots::kCount; ++n) {
    const IESFileData& slot = model.Slots[n];
    if (!slot.HasFile()) continue;
    const CalcKindInfo& kind = Info(KindOfSlot(n));
    outputs.Protect(slot.FileName, "the IES file of slot " + std::to_string(n) + " (" +
                                       std::string(kind.label) + ", type " +
                                       std::to_string(n - kind.firstSlot + 1) + ")");
  }
}

Status WriteProjectFile(const ProjectModel& model) {
  const std::string& path = model.ProjectFileName;
  // Without the old lines the rules of keeping them cannot be met; leave the file alone.
  Result<ProfileFile> file = ProfileFile::LoadToRewrite(path);
  if (!file) return Status::Fail(file.message());
  WriteProject(model, file.value());
  OutputFiles outputs;
  ProtectPhotometryFiles(model, outputs);
  if (Status added = outputs.Add(path, file->Text()); !added) return added;
  return outputs.Commit();
}

Status LoadPlacementList(const ProfileFile& file, std::string_view prefix, PlacementList& list,
                         std::vector<Message>* warnings) {
  std::vector<Message> unheard;
  std::vector<Message>& told = warnings ? *warnings : unheard;
  const int count = PlacementsToRead(file, prefix, told);
  KeyReader read(file);
  for (int i = 1; i <= count && read.ok(); ++i) {
    LuminairePlacement& p = list[i - 1];
    const std::string section = PlacementSection(prefix, i);
    int type = 1;
    read.Real(section, "x", "0.0", p.x);
    read.Real(section, "y", "0.0", p.y);
    read.Byte(section, "Type", 1, type);
    if (read.ok()) p.Slot = static_cast<std::uint8_t>(type);
    read.Real(section, "Orientation", "0.0", p.Orientation);
    read.Real(section, "Tilt", "0.0", p.Tilt);
    read.Real(section, "MountingHeight", "8.0", p.MountingHeight);
  }
  if (read.ok())
    list.Count = static_cast<std::uint8_t>(DropPlacementsWithoutSlot(list, count, prefix, told));
  return read.status();
}

Status ReadPhotometrySlot(ProjectModel& model, const ProfileFile& file, int n,
                          const ProjectReadHooks& hooks) {
  IESFileData& slot = model.Slots[n];
  const std::string section = SlotSection(n);
  slot.FileName = file.ReadString(section, "FileName", "");
  const std::string stored = slot.FileName;
  std::string& unread = model.UnreadPhotometryFiles[static_cast<size_t>(n)];
  unread.clear();
  if (stored.empty()) return Status::Ok();

  if (!IsFile(slot.FileName) && !LocateMissingIESFile(model, n, hooks)) {
    unread = stored;
    slot.FileName.clear();
    return Status::Ok();
  }

  const std::string path = slot.FileName;
  const Status read = hooks.readIES ? hooks.readIES(slot, path) : Status::Fail(Message{});
  if (!read) {
    // The reader has its own words for what is wrong; the project goes on without this file.
    unread = stored;
    slot.FileName.clear();
    if (hooks.show && !read.message.text.empty())
      hooks.show(UnreadableIESFile(path, n, read.message));
    return Status::Ok();
  }

  // Projects saved for absolute-photometry files store -1: calculate with the file's own lumens
  // rather than with a negative or infinite scale.
  const auto usable = [&slot](float lumens) { return lumens > 0.0f ? lumens : slot.LumensPerLamp; };
  KeyReader keys(file);
  float userLumens = 1000.0f;
  keys.Real(section, "UserLumens", "1000.0", userLumens,
            [&](float lumens) { return LumensBeyondRange(slot, usable(lumens)); });
  if (!keys.ok()) return keys.status();
  SetUserLumens(slot, usable(userLumens));
  return Status::Ok();
}

void CountLuminairesPerType(ProjectModel& model) {
  for (int t = 1; t <= 4; ++t) model.Counts[t] = 0;
  const PlacementList& list = model.List(CalcKind::IndoorPointByPoint);
  for (int i = 0; i < WrittenCount(list); ++i) {
    const int type = list[i].Slot;
    if (type >= 1 && type <= 4) ++model.Counts[type];
  }
}

Status ReadProject(ProjectModel& m, const ProfileFile& f, const ProjectReadHooks& hooks) {
  KeyReader read(f);
  std::vector<Message> warnings;
  const auto list = [&](CalcKind kind) {
    if (read.ok()) read.Fail(LoadPlacementList(f, Info(kind).listPrefix, m.List(kind), &warnings));
  };

  read.Real("General", "MaintainanceFactor", "1.0", m.MaintainanceFactor,
            [](float v) { return MaintenanceFactorRefusal(v); });
  read.CalcPoints("General", "xCalcs", m.xCalcs);
  read.CalcPoints("General", "yCalcs", m.yCalcs);
  read.Coded8("General", "OutDoorType", m.OutDoorType, m.OutDoorType);
  read.Coded8("General", "SportsType", m.SportsType, m.SportsType);
  read.Bool("General", "SportsCalcCBA", m.SportsCalcCBA, m.SportsCalcCBA);
  ReadDiagramOptions(read, m);

  read.Text("Project", "Name", "Untitled", m.Name);
  read.Text("Project", "Model", "", m.Model);
  if (read.ok()) {
    // Every Misc line takes a key of the section; a larger count names only missing keys and
    // would just fill memory with empty lines.
    const int stored = f.ReadInteger("Project", "MiscCount", 0);
    const size_t count = std::min(static_cast<size_t>(std::max(stored, 0)), f.KeyCount("Project"));
    m.Misc.clear();
    for (size_t i = 1; i <= count; ++i)
      m.Misc.push_back(f.ReadString("Project", "Misc" + std::to_string(i), ""));
  }

  ReadPrintAndReflectances(read, m);
  // The settings file shares these keys but not the rule: only a project is refused for them.
  const struct {
    const char* key;
    const char* defaultText;
    float value;
  } reflectances[] = {{"Ceiling", "0.8", m.CeilingReflectance},
                      {"Floor", "0.2", m.FloorReflectance},
                      {"Walls", "0.5", m.WallsReflectance}};
  for (const auto& r : reflectances)
    if (const auto why = ReflectanceRefusal(r.value))
      read.Refuse("Reflectances", r.key, r.defaultText, *why);

  read.Real("Indoor", "RoomLength", "6.0", m.RoomLength);
  read.Real("Indoor", "RoomWidth", "4.0", m.RoomWidth);
  read.Real("Indoor", "CeilingHeight", "2.7", m.CeilingHeight);
  read.Real("Indoor", "WorkPlaneHeight", "0.7", m.WorkPlaneHeight);
  // Projects stored before radiosity have neither key: the zonal method, as they computed.
  read.Coded8("Indoor", "InterReflectionModel", InterReflectionModel::ZonalCavity,
              m.InterReflections);
  read.Real("Indoor", "RadiosityPatchSize", "0.0", m.RadiosityPatchSize);
  read.Bool("Indoor", "RadiosityWorkPlaneReflects", false, m.RadiosityWorkPlaneReflects);
  if (read.ok()) {
    static constexpr const char* kRoomKeys[4][2] = {{"RoomLength", "6.0"},
                                                    {"RoomWidth", "4.0"},
                                                    {"CeilingHeight", "2.7"},
                                                    {"WorkPlaneHeight", "0.7"}};
    int bad = -1;
    const Status room =
        CheckRoomEntry({m.RoomLength, m.RoomWidth, m.CeilingHeight, m.WorkPlaneHeight}, &bad);
    if (!room && bad >= 0 && bad < 4)
      read.Refuse("Indoor", kRoomKeys[bad][0], kRoomKeys[bad][1], room.message.text);
  }

  for (int n = 1; n <= PhotometrySlots::kCount && read.ok(); ++n)
    read.Fail(ReadPhotometrySlot(m, f, n, hooks));

  read.Real("QuickLayout", "LuxLevel", "0.0", m.LuxLevel);
  list(CalcKind::IndoorQuick);
  list(CalcKind::IndoorPointByPoint);
  if (read.ok()) {
    CountLuminairesPerType(m);
    m.Counts[5] = 1;
  }
  ReadGlareObservers(read, f, m);

  // These replace the copies read from General, with their defaults when the keys are missing.
  read.Coded8("OutDoor", "OutDoorType", OutdoorType::CustomArea, m.OutDoorType);
  read.Coded8("OutDoor", "SportsType", SportsType::Tennis, m.SportsType);
  read.Bool("OutDoor", "SportsCalcCBA", false, m.SportsCalcCBA);
  read.Byte("OutDoor", "TennisNumCourts", 0, m.TennisNumCourts);
  read.Byte("OutDoor", "BasketBallNumCourts", 0, m.BasketBallNumCourts);
  read.Byte("OutDoor", "VolleyBallNumCourts", 0, m.VolleyBallNumCourts);
  list(CalcKind::Tennis);
  list(CalcKind::Volleyball);
  list(CalcKind::Basketball);
  list(CalcKind::Football);
  list(CalcKind::FootballTrack);

  read.Real("Custom", "Width", "30.0", m.Custom.Width);
  read.Real("Custom", "Length", "20.0", m.Custom.Length);
  CheckStoredArea(read, "Custom", "Length", "20.0", m.Custom.Length, "Width", "30.0",
                  m.Custom.Width);
  list(CalcKind::CustomArea);

  RoadwaySettings& r = m.RoadWay;
  read.Coded8("RoadWay", "Arrangement", RoadwayArrangement::SingleSide, r.Arrangement);
  read.Real("RoadWay", "IntsctnDistance", "5.0", r.IntsctnDistance);
  read.Real("RoadWay", "MountingHeight", "8.0", r.MountingHeight);
  read.Real("RoadWay", "ArmLength", "1.5", r.ArmLength);
  read.Real("RoadWay", "Spacing", "30.0", r.Spacing);
  read.Real("RoadWay", "LaneWidth", "10.0", r.LaneWidth);
  read.Real("RoadWay", "RoadLength", "60.0", r.RoadLength);
  read.Real("RoadWay", "Tilt", "0.0", r.Tilt);
  list(CalcKind::Roadway);
  read.Bool("RoadWay", "BeyondLeft", true, r.BeyondLeft);
  read.Bool("RoadWay", "BeyondRight", true, r.BeyondRight);
  ReadRoadSection(read, m);

  list(CalcKind::BuildingExterior);
  read.Real("Building", "Width", "20.0", m.Building.Width);
  read.Real("Building", "Height", "30.0", m.Building.Height);
  CheckStoredArea(read, "Building", "Height", "30.0", m.Building.Height, "Width", "20.0",
                  m.Building.Width);
  read.Bool("Building", "TopView", true, m.Building.TopView);
  read.Bool("Building", "SideView", true, m.Building.SideView);
  TellReadWarnings(hooks, warnings);
  return read.status();
}

bool HoldsAProject(const ProfileFile& file) {
  for (const char* section : {"General", "Project", "Print", "Reflectances", "Indoor",
                              "QuickLayout", "OutDoor", "Custom", "RoadWay", "Building"})
    if (file.HasSection(section)) return true;
  for (int n = 1; n <= PhotometrySlots::kCount; ++n)
    if (file.HasSection(SlotSection(n))) return true;
  for (const CalcKind kind : kProjectListOrder)
    if (file.HasSection(PlacementSection(Info(kind).listPrefix, 1))) return true;
  return false;
}

std::string NotAProjectMessage(std::string_view path) {
  return std::string(path) + " is not a Veltaro project file";
}

Status ReadProjectFile(ProjectModel& model, const ProjectReadHooks& hooks) {
  Result<ProfileFile> file = ProfileFile::LoadExisting(model.ProjectFileName);
  if (!file) return Status::Fail(file.message());
  if (!HoldsAProject(file.value()))
    return Status::Fail(Message::Error(NotAProjectMessage(model.ProjectFileName)));
  // Read into a copy, so that a file that stops half-way leaves the open project whole.
  ProjectModel staged = model;
  Status status = ReadProject(staged, file.value(), hooks);
  if (status) model = std::move(staged);
  return status;
}

}  // namespace veltaro
