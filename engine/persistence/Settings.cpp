#include "engine/persistence/Settings.h"

#include "engine/persistence/SharedSections.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/persistence/FileLock.h"
#include "engine/persistence/KeyReader.h"
#include "engine/persistence/NewProject.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

namespace fs = std::filesystem;

namespace {

std::string_view StateText(WindowState state) {
  switch (state) {
    case WindowState::Maximised:
      return "Maximised";
    case WindowState::Minimised:
      return "Minimised";
    default:
      return "Normal";
  }
}

}  // namespace

std::string SettingsFilePathFor(std::string_view xdgConfigHome, std::string_view home) {
  fs::path base;
  // A relative configuration home is to be ignored: it would depend on the current folder.
  if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/')
    base = fs::path(xdgConfigHome);
  else
    base = fs::path(home) / ".config";
  return (base / kSettingsFolderName / kSettingsFileName).string();
}

std::string SettingsFilePath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::string homeFolder = home ? home : "";
  if (homeFolder.empty()) {
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) homeFolder = pw->pw_dir;
  }
  return SettingsFilePathFor(xdg ? xdg : "", homeFolder);
}

std::string ExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  std::string folder = ec ? fs::current_path(ec).string() : exe.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

void ReadPreferences(KeyReader& read, ProjectModel& m, const std::string& defaultIESFolder) {
  read.Text("General", "PathToIESFiles", defaultIESFolder, m.PathToIESFiles);
  read.Real("General", "RoomLength", "6.0", m.RoomLength);
  read.Real("General", "RoomWidth", "4.0", m.RoomWidth);
  read.Real("General", "CeilingHeight", "2.7", m.CeilingHeight);
  read.Real("General", "WorkPlaneHeight", "0.7", m.WorkPlaneHeight);
  // A first start plans with the common maintenance factor rather than the optimistic 1.0.
  read.Real("General", "MaintainanceFactor", kNewProjectMaintenanceText, m.MaintainanceFactor);
  read.CalcPoints("General", "xCalcs", m.xCalcs);
  read.CalcPoints("General", "yCalcs", m.yCalcs);
  ReadDiagramOptions(read, m);

  read.Bool("Building", "TopView", true, m.Building.TopView);
  read.Bool("Building", "SideView", true, m.Building.SideView);
  ReadPrintAndReflectances(read, m);
}

void WritePreferences(const ProjectModel& m, ProfileFile& f) {
  f.WriteString("General", "PathToIESFiles", m.PathToIESFiles);
  f.WriteFloat("General", "RoomLength", m.RoomLength);
  f.WriteFloat("General", "RoomWidth", m.RoomWidth);
  f.WriteFloat("General", "CeilingHeight", m.CeilingHeight);
  f.WriteFloat("General", "WorkPlaneHeight", m.WorkPlaneHeight);
  f.WriteFloat("General", "MaintainanceFactor", m.MaintainanceFactor);
  f.WriteInteger("General", "xCalcs", m.xCalcs);
  f.WriteInteger("General", "yCalcs", m.yCalcs);
  WriteDiagramOptions(m, f);

  f.WriteBool("Building", "TopView", m.Building.TopView);
  f.WriteBool("Building", "SideView", m.Building.SideView);

  WritePrintAndReflectances(m, f);
}

Status ReadSettings(ProjectModel& m, SettingsRecord& record, const std::string& path,
                    const std::string& defaultIESFolder) {
  Result<ProfileFile> loaded = ProfileFile::Load(path);
  if (!loaded) return Status::Fail(loaded.message());
  return ReadSettingsFrom(loaded.value(), m, record, defaultIESFolder);
}

Status ReadSettingsFrom(const ProfileFile& file, ProjectModel& m, SettingsRecord& record,
                        const std::string& defaultIESFolder) {
  KeyReader read(file);

  ReadPreferences(read, m, defaultIESFolder);

  read.Integer("DeskTop", "Top", 0, record.Top);
  read.Integer("DeskTop", "Left", 0, record.Left);
  read.Integer("DeskTop", "Width", 600, record.Width);
  read.Integer("DeskTop", "Height", 400, record.Height);
  std::string state;
  read.Text("DeskTop", "WindowState", "Maximised", state);
  // Only the three exact texts change the state the window was created with.
  if (state == "Normal")
    record.State = WindowState::Normal;
  else if (state == "Maximised")
    record.State = WindowState::Maximised;
  else if (state == "Minimised")
    record.State = WindowState::Minimised;

  for (size_t k = 0; k < record.History.size(); ++k) {
    std::string caption;
    read.Text("History", std::to_string(k + 1), "", caption);
    if (!caption.empty()) record.History[k] = caption;
  }
  read.Bool("StartUp", "AskAtStart", false, record.AskAtStart);
  return read.status();
}

Status WriteSettings(const ProjectModel& m, const SettingsRecord& record, const std::string& path) {
  std::error_code ec;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);

  // Another instance may have written its history since this one read the file: merge, under
  // a lock, so that neither instance's projects are lost.
  const FileLock lock(path + ".lock");
  Result<ProfileFile> loaded = ProfileFile::LoadToRewrite(path);
  if (!loaded) return Status::Fail(loaded.message());
  SettingsRecord merged = record;
  merged.History = MergedHistory(HistoryInFile(loaded.value()), record.History);
  WriteSettingsInto(loaded.value(), m, merged);
  ClearHistoryBeyond(loaded.value(), merged.History);
  return loaded->Save(path);
}

void WriteSettingsInto(ProfileFile& f, const ProjectModel& m, const SettingsRecord& record) {
  WritePreferences(m, f);

  f.WriteInteger("DeskTop", "Top", record.Top);
  f.WriteInteger("DeskTop", "Left", record.Left);
  f.WriteInteger("DeskTop", "Width", record.Width);
  f.WriteInteger("DeskTop", "Height", record.Height);
  f.WriteString("DeskTop", "WindowState", StateText(record.State));

  for (size_t k = 0; k < record.History.size(); ++k)
    if (!record.History[k].empty())
      f.WriteString("History", std::to_string(k + 1), record.History[k]);
  f.WriteBool("StartUp", "AskAtStart", record.AskAtStart);
}

}  // namespace veltaro
