#pragma once

#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

// Section "IsoLuxLevels" of a project file: "Mode" (0 the fractions of the maximum, 1 round values
// over the range, 2 the lux values of "LuxValues", a list such as "500 300 200"). A project
// without the section, or with a list that cannot be read, draws at the fractions.
void WriteIsoLuxLevels(const ProjectModel& model, ProfileFile& file);
void ReadIsoLuxLevels(const ProfileFile& file, ProjectModel& model);

}  // namespace veltaro
