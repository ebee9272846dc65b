#pragma once

#include <string_view>

#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

// The name of the project a start and "Create a New Project" begin with.
inline constexpr std::string_view kNewProjectName = "New Project";

// The maintenance factor a new project plans with until the user gives the installation's own:
// the common planning value, where 1.0 would promise the light of a new, clean installation.
// Stored projects without the key keep 1.0, as they were calculated.
inline constexpr float kNewProjectMaintenanceFactor = 0.8f;
inline constexpr const char* kNewProjectMaintenanceText = "0.8";

// Replaces the project with a new one: the values a project has at start-up, named
// kNewProjectName, without a file, photometry or luminaires, keeping the preferences this run
// would write to the settings file (working folder, room, grid, display and print options,
// reflectances, building views), as a start of the program would have them.
void StartNewProject(ProjectModel& model);

// The same from preferences kept aside (WritePreferences of the model as the program started, and
// as the user changed them since), so that a project loaded meanwhile leaves nothing of its own
// in the new one. The working folder stays the model's, the folder the user last worked in.
void StartNewProject(ProjectModel& model, const ProfileFile& preferences);

// Puts the preferences the user sets for every project (the configuration dialog's values and
// the plot check marks of the Config menu) from `model` into `preferences`, leaving the rest.
void TakeChosenPreferences(const ProjectModel& model, ProfileFile& preferences);

}  // namespace veltaro
