#pragma once

#include "core/ProjectModel.h"
#include "persistence/KeyReader.h"
#include "persistence/ProfileFile.h"

namespace veltaro {

// The sections that project files and the settings file both carry, in the same keys and order:
// the print options and the reflectances.
void WritePrintAndReflectances(const ProjectModel& m, ProfileFile& f);
void ReadPrintAndReflectances(KeyReader& read, ProjectModel& m);

}  // namespace veltaro
