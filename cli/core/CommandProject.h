#pragma once

#include <string>
#include <string_view>

#include "engine/core/ProjectModel.h"
#include "engine/persistence/OpenProjectUnattended.h"

namespace veltaro::cli {

// Opens the project file a command names, unattended: what it could not find (a photometric
// file) is told as the command's warnings and kept in `trouble` for the calculation's refusal.
// False once the reason it cannot be opened is printed; the command then ends with kExitProject.
bool OpenCommandProject(std::string_view command, const std::string& path, ProjectModel& model,
                        PhotometryTrouble& trouble);

}  // namespace veltaro::cli
