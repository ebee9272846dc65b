#pragma once

#include "engine/core/ProjectModel.h"

namespace veltaro {

// Replaces the project with a new one: the values a project has at start-up, named
// "New Project", without a file, photometry or luminaires, keeping the preferences this run
// would write to the settings file (working folder, room, grid, display and print options,
// reflectances, building views), as a start of the program would have them.
void StartNewProject(ProjectModel& model);

}  // namespace veltaro
