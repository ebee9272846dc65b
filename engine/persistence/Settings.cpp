#include "engine/persistence/Settings.h"
#include "engine/persistence/SharedSections.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/persistence/FileLock.h"
#include "engine/persistence/KeyReader.h"
#include "engine/persistence/KeyWriter.h"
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
    case WindowState::Normal:
      return "Normal";
  }
  return "Normal";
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

namespace {

// The preferences the settings file keeps in the model, each once with its form and its default,
// in the order they are written and read. A new key is one line here.
template <class Keys, class Model>
void PreferenceKeys(Keys& keys, Model& m, const std::string& defaultIESFolder) {
  keys.Text("General", "PathToIESFiles", defaultIESFolder, m.PathToIESFiles);
  for (const auto& r : RoomKeys(m)) keys.Real("General", r.key, r.defaultText, r.value);
  keys.Real("General", "MaintainanceFactor", "1.0", m.MaintainanceFactor);
  keys.CalcPoints("General", "xCalcs", m.xCalcs);
  keys.CalcPoints("General", "yCalcs", m.yCalcs);
  DiagramOptionKeys(keys, m);
  BuildingViewKeys(keys, m);
  PrintAndReflectanceKeys(keys, m);
}

// The main window's placement and the history, after the preferences.
template <class Keys, class Record>
void RecordKeys(Keys& keys, Record& record) {
  keys.Integer("DeskTop", "Top", 0, record.Top);
  keys.Integer("DeskTop", "Left", 0, record.Left);
  keys.Integer("DeskTop", "Width", 600, record.Width);
  keys.Integer("DeskTop", "Height", 400, record.Height);
  // Read into an empty text, so that a read stopped earlier leaves the state alone.
  std::string state(Keys::kReads ? std::string_view() : StateText(record.State));
  keys.Text("DeskTop", "WindowState", "Maximised", state);
  if constexpr (Keys::kReads) {
    // Only the three exact texts change the state the window was created with.
    if (state == "Normal")
      record.State = WindowState::Normal;
    else if (state == "Maximised")
      record.State = WindowState::Maximised;
    else if (state == "Minimised")
      record.State = WindowState::Minimised;
  }

  for (size_t k = 0; k < record.History.size(); ++k) {
    // Only the entries that have a caption are written, and only those read replace one.
    std::string caption = record.History[k];
    if constexpr (Keys::kReads) {
      caption.clear();
      keys.Text(kHistorySection, HistoryKey(k), "", caption);
      if (!caption.empty()) record.History[k] = caption;
    } else {
      if (!caption.empty()) keys.Text(kHistorySection, HistoryKey(k), "", caption);
    }
  }
}

}  // namespace

void ReadPreferences(KeyReader& read, ProjectModel& m, const std::string& defaultIESFolder) {
  PreferenceKeys(read, m, defaultIESFolder);
}

void WritePreferences(const ProjectModel& m, ProfileFile& f) {
  KeyWriter write(f);
  PreferenceKeys(write, m, m.PathToIESFiles);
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
  RecordKeys(read, record);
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
  KeyWriter write(f);
  RecordKeys(write, record);
}

}  // namespace veltaro
