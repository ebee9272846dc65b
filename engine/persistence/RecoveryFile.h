#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProjectReadHooks.h"

namespace veltaro {

// A project that had unsaved changes when the program was shut down at once is kept in this
// file beside the settings file, so that the next start can offer it.
inline constexpr std::string_view kRecoveryFileName = "Recovery.KRV";

std::string RecoveryFilePath(std::string_view settingsPath);

// The whole project in a project file of its own, with the project file and the working folder
// it belongs to (section "Recovery"), so that it reopens as it was.
Status WriteRecoveryFile(const ProjectModel& model, const std::string& path);

// What a recovery file says about its project without reading it: its name and the project
// file it belongs to (empty for a project never saved). Nothing when there is no such file, or
// when the file holds no project with its recovery section.
struct RecoveredProject {
  std::string name;
  std::string projectFileName;
};
std::optional<RecoveredProject> PeekRecoveryFile(const std::string& path);

// Reads a recovery file into the model as a project file is read, then gives the model back its
// own project file and working folder. A read that fails leaves the model as it was.
Status ReadRecoveryFile(ProjectModel& model, const std::string& path,
                        const ProjectReadHooks& hooks = {});

}  // namespace veltaro
