#include "engine/persistence/ProjectFile.h"

#include "engine/persistence/CourtAnswerKeys.h"
#include "engine/persistence/IsoLuxLevelKeys.h"
#include "engine/persistence/SharedSections.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/AreaSides.h"
#include "engine/core/ReachablePath.h"
#include "engine/core/RoomRules.h"
#include "engine/persistence/ConfigurationCheck.h"
#include "engine/persistence/GlareObserverKeys.h"
#include "engine/persistence/KeyReader.h"
#include "engine/persistence/KeyWriter.h"
#include "engine/persistence/MissingIESFile.h"
#include "engine/persistence/OutputFiles.h"
#include "engine/persistence/PlacementSections.h"
#include "engine/persistence/QuantityKeys.h"
#include "engine/persistence/RequirementKeys.h"
#include "engine/persistence/RoadSection.h"
#include "engine/photometry/UserLumens.h"

namespace veltaro {

namespace {

std::string SlotSection(int n) {
  return "Luminaire" + std::to_string(n);
}
constexpr std::string_view kSlotFileNameKey = "FileName";
constexpr std::string_view kSlotUserLumensKey = "UserLumens";
constexpr std::string_view kSlotUserLumensDefault = "1000.0";

// The counts of the placement lists gather in General.
constexpr std::string_view kCountSection = "General";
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

// The keys of one placement, in the order they are written.
template <class Keys, class Placement>
void PlacementKeys(Keys& keys, const std::string& section, Placement& p) {
  keys.Real(section, "x", "0.0", p.x);
  keys.Real(section, "y", "0.0", p.y);
  keys.Byte(section, "Type", 1, p.Slot);
  keys.Real(section, "Orientation", "0.0", p.Orientation);
  keys.Real(section, "Tilt", "0.0", p.Tilt);
  keys.Real(section, "MountingHeight", "8.0", p.MountingHeight);
}

// An area's two sides: the custom area's, and the wall's, whose height stands in its length.
struct AreaKeys {
  const char* section;
  const char* lengthKey;
  const char* lengthDefault;
  const char* widthKey;
  const char* widthDefault;
};
constexpr AreaKeys kCustomAreaKeys{"Custom", "Length", "20.0", "Width", "30.0"};
constexpr AreaKeys kWallKeys{"Building", "Height", "30.0", "Width", "20.0"};

// The area dialog's rule on an area read from a project. An area whose dialog was never
// confirmed is stored as 0 by 0 and is not held to it: the calculation asks for the sides then.
void CheckStoredArea(KeyReader& read, const AreaKeys& keys, float length, float width) {
  if (!read.ok() || (length == 0.0f && width == 0.0f)) return;
  const Status sides = CheckAreaSides(length, width);
  if (sides.ok) return;
  const bool lengthBad = !(length > 0.0f);
  read.Refuse(keys.section, lengthBad ? keys.lengthKey : keys.widthKey,
              lengthBad ? keys.lengthDefault : keys.widthDefault, sides.message.text);
}

template <class Keys, class Value>
void AreaSideKeys(Keys& keys, const AreaKeys& area, Value& length, Value& width) {
  keys.Real(area.section, area.widthKey, area.widthDefault, width);
  keys.Real(area.section, area.lengthKey, area.lengthDefault, length);
  if constexpr (Keys::kReads) CheckStoredArea(keys, area, length, width);
}

// Reading a project: the keys, and what the reader does between them.
class ProjectReading : public KeyReader {
 public:
  ProjectReading(const ProfileFile& file, const ProjectReadHooks& hooks)
      : KeyReader(file), hooks_(hooks) {}

  void List(std::string_view prefix, PlacementList& list) {
    if (ok()) Fail(LoadPlacementList(file(), prefix, list, &warnings_));
  }
  // The road lighting description, a section with rules of its own.
  void RoadSection(ProjectModel& m) { ReadRoadSection(*this, m); }
  // The glare observers: a count and a section each, written only where there are some.
  void GlareObservers(ProjectModel& m) { ReadGlareObservers(*this, file(), m); }
  // The answers to "Which Court?" for printing, and the iso-lux levels: sections of their own.
  void CourtAnswers(ProjectModel& m) { ReadCourtAnswers(file(), m); }
  void IsoLuxLevels(ProjectModel& m) { ReadIsoLuxLevels(file(), m); }
  // The quantity each kind calculates, in a section of its own.
  void Quantities(ProjectModel& m) { ReadQuantityKeys(*this, file(), m); }
  // What each kind is required to reach, and the maintenance factor's parts.
  void Requirements(ProjectModel& m) { ReadRequirementKeys(*this, file(), m); }
  void MaintenanceParts(ProjectModel& m) { ReadMaintenancePartKeys(*this, m); }
  // What the lists read did not take as the file has it, to be told once the read is done.
  const std::vector<Message>& Warnings() const { return warnings_; }
  void Slots(ProjectModel& m) {
    for (int n = 1; n <= PhotometrySlots::kCount && ok(); ++n)
      Fail(ReadPhotometrySlot(m, file(), n, hooks_));
  }
  void Lines(std::string_view section, std::string_view countKey, std::string_view prefix,
             std::vector<std::string>& lines) {
    if (!ok()) return;
    // Every line takes a key of the section; a larger count names only missing keys and would
    // just fill memory with empty lines.
    const int stored = file().ReadInteger(section, countKey, 0);
    const size_t count =
        std::min(static_cast<size_t>(std::max(stored, 0)), file().KeyCount(section));
    lines.clear();
    for (size_t i = 1; i <= count; ++i)
      lines.push_back(file().ReadString(section, std::string(prefix) + std::to_string(i), ""));
  }

 private:
  const ProjectReadHooks& hooks_;
  std::vector<Message> warnings_;
};

class ProjectWriting : public KeyWriter {
 public:
  using KeyWriter::KeyWriter;

  void List(std::string_view prefix, const PlacementList& list) {
    SavePlacementList(file(), prefix, list);
  }
  void Slots(const ProjectModel& m) {
    for (int n = 1; n <= PhotometrySlots::kCount; ++n) WritePhotometrySlot(m, file(), n);
  }
  void RoadSection(const ProjectModel& m) { WriteRoadSection(m, file()); }
  void GlareObservers(const ProjectModel& m) { WriteGlareObservers(m, file()); }
  void CourtAnswers(const ProjectModel& m) { WriteCourtAnswers(m, file()); }
  void IsoLuxLevels(const ProjectModel& m) { WriteIsoLuxLevels(m, file()); }
  void Quantities(const ProjectModel& m) { WriteQuantityKeys(m, file()); }
  void Requirements(const ProjectModel& m) { WriteRequirementKeys(m, file()); }
  void MaintenanceParts(const ProjectModel& m) { WriteMaintenancePartKeys(m, file()); }
  void Lines(std::string_view section, std::string_view countKey, std::string_view prefix,
             const std::vector<std::string>& lines) {
    file().WriteInteger(section, countKey, static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i)
      file().WriteString(section, std::string(prefix) + std::to_string(i + 1), lines[i]);
  }
};

// Walks the table for its sections only: whether a file has any section a project is made of
// (the slots' and each list's first placement section among them).
class ProjectSections {
 public:
  static constexpr bool kReads = false;

  explicit ProjectSections(const ProfileFile& file) : file_(file) {}
  bool Found() const { return found_; }

  template <class Value, class... Rest>
  void Real(std::string_view section, std::string_view, std::string_view, Value, Rest...) {
    Look(section);
  }
  template <class Default, class Value>
  void Integer(std::string_view section, std::string_view, Default, Value) {
    Look(section);
  }
  template <class Default, class Value>
  void Byte(std::string_view section, std::string_view, Default, Value) {
    Look(section);
  }
  template <class Default, class Value>
  void Coded8(std::string_view section, std::string_view, Default, Value) {
    Look(section);
  }
  void Bool(std::string_view section, std::string_view, bool, bool) { Look(section); }
  void Text(std::string_view section, std::string_view, std::string_view, const std::string&) {
    Look(section);
  }
  void CalcPoints(std::string_view section, std::string_view, int) { Look(section); }
  void List(std::string_view prefix, const PlacementList&) { Look(PlacementSection(prefix, 1)); }
  void Slots(const ProjectModel&) {
    for (int n = 1; n <= PhotometrySlots::kCount; ++n) Look(SlotSection(n));
  }
  // A road lighting section alone is no project: it only describes the roadway's.
  void RoadSection(const ProjectModel&) {}
  // Observers alone are no project either.
  void GlareObservers(const ProjectModel&) {}
  void CourtAnswers(const ProjectModel&) {}
  void IsoLuxLevels(const ProjectModel&) {}
  void Quantities(const ProjectModel&) {}
  void Requirements(const ProjectModel&) {}
  void MaintenanceParts(const ProjectModel&) {}
  void Lines(std::string_view section, std::string_view, std::string_view,
             const std::vector<std::string>&) {
    Look(section);
  }

 private:
  void Look(std::string_view section) { found_ = found_ || file_.HasSection(section); }

  const ProfileFile& file_;
  bool found_ = false;
};

// Every section and key of a project, each once with its form and its default, in the order the
// writer writes them and the reader reads them. A new key is one line here; the model's start
// value is kept equal to its default here (the project tests hold the two together).
template <class Keys, class Model>
void ProjectKeys(Keys& keys, Model& m) {
  const auto list = [&](CalcKind kind) { keys.List(Info(kind).listPrefix, m.List(kind)); };

  keys.Real("General", "MaintainanceFactor", "1.0", m.MaintainanceFactor,
            [](float v) { return MaintenanceFactorRefusal(v); });
  keys.MaintenanceParts(m);
  keys.CalcPoints("General", "xCalcs", m.xCalcs);
  keys.CalcPoints("General", "yCalcs", m.yCalcs);
  // Copies of the OutDoor keys, which replace them on reading: until then the model's values
  // stand.
  keys.Coded8("General", "OutDoorType", m.OutDoorType, m.OutDoorType);
  keys.Coded8("General", "SportsType", m.SportsType, m.SportsType);
  keys.Bool("General", "SportsCalcCBA", m.SportsCalcCBA, m.SportsCalcCBA);
  DiagramOptionKeys(keys, m);

  keys.Text("Project", "Name", kUnnamedProjectName, m.Name);
  keys.Text("Project", "Model", "", m.Model);
  keys.Lines("Project", "MiscCount", "Misc", m.Misc);
  keys.Text("Project", "Designer", "", m.Designer);

  PrintAndReflectanceKeys(keys, m);
  keys.CourtAnswers(m);
  keys.IsoLuxLevels(m);
  if constexpr (Keys::kReads) {
    // The settings file shares these keys but not the rule: only a project is refused for them.
    for (const auto& r : ReflectanceKeys(m))
      if (const auto why = ReflectanceRefusal(r.value))
        keys.Refuse("Reflectances", r.key, r.defaultText, *why);
  }

  const auto room = RoomKeys(m);
  for (const auto& r : room) keys.Real("Indoor", r.key, r.defaultText, r.value);
  // Projects stored before radiosity have neither key: the zonal method, as they computed.
  keys.Coded8("Indoor", "InterReflectionModel", InterReflectionModel::ZonalCavity,
              m.InterReflections);
  keys.Real("Indoor", "RadiosityPatchSize", "0.0", m.RadiosityPatchSize);
  keys.Bool("Indoor", "RadiosityWorkPlaneReflects", false, m.RadiosityWorkPlaneReflects);
  if constexpr (Keys::kReads) {
    int bad = -1;
    const Status checked =
        CheckRoomEntry({m.RoomLength, m.RoomWidth, m.CeilingHeight, m.WorkPlaneHeight}, &bad);
    if (!checked && bad >= 0 && bad < static_cast<int>(room.size()))
      keys.Refuse("Indoor", room[static_cast<size_t>(bad)].key,
                  room[static_cast<size_t>(bad)].defaultText, checked.message.text);
  }

  keys.Slots(m);

  keys.Real("QuickLayout", "LuxLevel", "0.0", m.LuxLevel);
  list(CalcKind::IndoorQuick);
  list(CalcKind::IndoorPointByPoint);
  if constexpr (Keys::kReads) {
    if (keys.ok()) {
      CountLuminairesPerType(m);
      m.Counts[5] = 1;
    }
  }
  keys.GlareObservers(m);

  keys.Coded8("OutDoor", "OutDoorType", OutdoorType::CustomArea, m.OutDoorType);
  keys.Coded8("OutDoor", "SportsType", SportsType::Tennis, m.SportsType);
  keys.Bool("OutDoor", "SportsCalcCBA", false, m.SportsCalcCBA);
  keys.Byte("OutDoor", "TennisNumCourts", 0, m.TennisNumCourts);
  keys.Byte("OutDoor", "BasketBallNumCourts", 0, m.BasketBallNumCourts);
  keys.Byte("OutDoor", "VolleyBallNumCourts", 0, m.VolleyBallNumCourts);
  list(CalcKind::Tennis);
  list(CalcKind::Volleyball);
  list(CalcKind::Basketball);
  list(CalcKind::Football);
  list(CalcKind::FootballTrack);

  AreaSideKeys(keys, kCustomAreaKeys, m.Custom.Length, m.Custom.Width);
  list(CalcKind::CustomArea);

  auto& r = m.RoadWay;
  keys.Coded8("RoadWay", "Arrangement", RoadwayArrangement::SingleSide, r.Arrangement);
  keys.Real("RoadWay", "IntsctnDistance", "5.0", r.IntsctnDistance);
  keys.Real("RoadWay", "MountingHeight", "8.0", r.MountingHeight);
  keys.Real("RoadWay", "ArmLength", "1.5", r.ArmLength);
  keys.Real("RoadWay", "Spacing", "30.0", r.Spacing);
  keys.Real("RoadWay", "LaneWidth", "10.0", r.LaneWidth);
  keys.Real("RoadWay", "RoadLength", "60.0", r.RoadLength);
  keys.Real("RoadWay", "Tilt", "0.0", r.Tilt);
  list(CalcKind::Roadway);
  keys.Bool("RoadWay", "BeyondLeft", true, r.BeyondLeft);
  keys.Bool("RoadWay", "BeyondRight", true, r.BeyondRight);
  keys.RoadSection(m);
  list(CalcKind::BuildingExterior);

  AreaSideKeys(keys, kWallKeys, m.Building.Height, m.Building.Width);
  BuildingViewKeys(keys, m);
  keys.Quantities(m);
  keys.Requirements(m);
}

}  // namespace

void WritePhotometrySlot(const ProjectModel& model, ProfileFile& file, int n) {
  const std::string section = SlotSection(n);
  file.WriteString(section, kSlotFileNameKey, model.Slots[n].FileName);
  file.WriteFloat(section, kSlotUserLumensKey, model.Slots[n].UserLumens);
}

void SavePlacementList(ProfileFile& file, std::string_view prefix, const PlacementList& list) {
  const int count = WrittenCount(list);
  file.WriteInteger(kCountSection, CountKey(prefix), count);
  KeyWriter write(file);
  for (int i = 1; i <= count; ++i) PlacementKeys(write, PlacementSection(prefix, i), list[i - 1]);
}

void WriteProject(const ProjectModel& m, ProfileFile& f) {
  ProjectWriting write(f);
  ProjectKeys(write, m);
}

void ProtectPhotometryFiles(const ProjectModel& model, OutputFiles& outputs) {
  for (int n = 1; n <= PhotometrySlots::kCount; ++n) {
    const SlotPhotometry& slot = model.Slots[n];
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
  for (int i = 1; i <= count && read.ok(); ++i)
    PlacementKeys(read, PlacementSection(prefix, i), list[i - 1]);
  if (read.ok())
    list.Count = static_cast<std::uint8_t>(DropPlacementsWithoutSlot(list, count, prefix, told));
  return read.status();
}

Status ReadPhotometrySlot(ProjectModel& model, const ProfileFile& file, int n,
                          const ProjectReadHooks& hooks) {
  SlotPhotometry& slot = model.Slots[n];
  const std::string section = SlotSection(n);
  slot.FileName = file.ReadString(section, kSlotFileNameKey, "");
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
  keys.Real(section, kSlotUserLumensKey, kSlotUserLumensDefault, userLumens,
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
  ProjectReading read(f, hooks);
  ProjectKeys(read, m);
  TellReadWarnings(hooks, read.Warnings());
  return read.status();
}

bool HoldsAProject(const ProfileFile& file) {
  ProjectSections sections(file);
  static const ProjectModel kAnyProject;  // only its shape is walked
  ProjectKeys(sections, kAnyProject);
  return sections.Found();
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
