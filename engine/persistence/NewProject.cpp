#include "engine/persistence/NewProject.h"

#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/Settings.h"

namespace veltaro {

void StartNewProject(ProjectModel& model) {
  // Through the settings keys, so that exactly what a start would carry over is kept.
  ProfileFile preferences;
  WritePreferences(model, preferences);
  ProjectModel fresh;
  KeyReader read(preferences);
  ReadPreferences(read, fresh, model.PathToIESFiles);
  fresh.Name = std::string(kNewProjectName);
  model = std::move(fresh);
}

}  // namespace veltaro
