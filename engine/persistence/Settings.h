#pragma once

#include <string>
#include <string_view>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/History.h"
#include "engine/persistence/KeyReader.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

inline constexpr std::string_view kSettingsFileName = "Korvo.Ini";
inline constexpr std::string_view kSettingsFolderName = "Veltaro";

enum class WindowState { Normal, Maximised, Minimised };

// What the settings file keeps beyond the model: the main window's placement and the history,
// filled by the application before WriteSettings and used by it after ReadSettings.
struct SettingsRecord {
  int Top = 0;
  int Left = 0;
  int Width = 600;
  int Height = 400;
  WindowState State = WindowState::Normal;  // as the window is created
  HistoryCaptions History;
  // Whether the start asks what to do (a new project, one to load, indoor or outdoor); the user's
  // last answer to "Ask at every start". Without it the program starts into an empty project.
  bool AskAtStart = false;
};

// <configuration home>/Veltaro/Korvo.Ini, the configuration home being $XDG_CONFIG_HOME when it
// is an absolute path, otherwise ~/.config.
std::string SettingsFilePath();
std::string SettingsFilePathFor(std::string_view xdgConfigHome, std::string_view home);

// The folder that holds the running program, with a trailing separator: the working folder of a
// first start.
std::string ExecutableFolder();

// Reads the user's preferences into the model and the record. A missing file gives every default;
// a real that is no number stops the read with its message, the values before it read.
// `defaultIESFolder` is the working folder when the file names none.
Status ReadSettings(ProjectModel& model, SettingsRecord& record, const std::string& path,
                    const std::string& defaultIESFolder);

// Writes them back, keeping every other line of the file; creates the folder when needed. The
// history keys are written for the entries that have a caption.
Status WriteSettings(const ProjectModel& model, const SettingsRecord& record,
                     const std::string& path);

// The same over a profile in memory.
Status ReadSettingsFrom(const ProfileFile& file, ProjectModel& model, SettingsRecord& record,
                        const std::string& defaultIESFolder);
void WriteSettingsInto(ProfileFile& file, const ProjectModel& model, const SettingsRecord& record);

// The preferences of the settings file that live in the model, in their sections and keys: the
// working folder, the default room, the grid, the display and print options, the reflectances
// and the building editor's views.
void WritePreferences(const ProjectModel& model, ProfileFile& file);
void ReadPreferences(KeyReader& read, ProjectModel& model, const std::string& defaultIESFolder);

}  // namespace veltaro
