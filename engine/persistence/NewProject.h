#pragma once

#include <string_view>

#include "engine/core/ProjectModel.h"

namespace veltaro {

// The name of the project a start and "Create a New Project" begin with.
inline constexpr std::string_view kNewProjectName = "New Project";

// Replaces the project with a new one: the values a project has at start-up, named
// kNewProjectName, without a file, photometry or luminaires, keeping the preferences this run
// would write to the settings file (working folder, room, grid, display and print options,
// reflectances, building views), as a start of the program would have them.
void StartNewProject(ProjectModel& model);

}  // namespace veltaro
