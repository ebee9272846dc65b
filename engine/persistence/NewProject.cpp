#include "engine/persistence/NewProject.h"

#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/Settings.h"

namespace veltaro {

void StartNewProject(ProjectModel& model) {
  // Through the settings keys, so that exactly what a start would carry over is kept.
  ProfileFile preferences;
  WritePreferences(model, preferences);
  StartNewProject(model, preferences);
}

void StartNewProject(ProjectModel& model, const ProfileFile& preferences) {
  ProjectModel fresh;
  KeyReader read(preferences);
  ReadPreferences(read, fresh, model.PathToIESFiles);
  fresh.PathToIESFiles = model.PathToIESFiles;
  fresh.Name = std::string(kNewProjectName);
  model = std::move(fresh);
}

void TakeChosenPreferences(const ProjectModel& model, ProfileFile& preferences) {
  ProjectModel kept;
  KeyReader read(preferences);
  ReadPreferences(read, kept, model.PathToIESFiles);
  kept.xCalcs = model.xCalcs;
  kept.yCalcs = model.yCalcs;
  kept.WallsReflectance = model.WallsReflectance;
  kept.CeilingReflectance = model.CeilingReflectance;
  kept.FloorReflectance = model.FloorReflectance;
  kept.MaintainanceFactor = model.MaintainanceFactor;
  kept.IsoLShade = model.IsoLShade;
  kept.IsoLGrey = model.IsoLGrey;
  kept.DrawSportsDims = model.DrawSportsDims;
  kept.CIEOrient = model.CIEOrient;
  kept.IsoLuxPlot = model.IsoLuxPlot;
  kept.LuxWebPlot3D = model.LuxWebPlot3D;
  kept.LuxGridPlot = model.LuxGridPlot;
  WritePreferences(kept, preferences);
}

}  // namespace veltaro
