#pragma once

#include "engine/core/ProjectModel.h"
#include "engine/persistence/KeyReader.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

// The keys that project files and the settings file both carry, in the same keys and order:
// the diagram options of the General section, the print options and the reflectances.
void WriteDiagramOptions(const ProjectModel& m, ProfileFile& f);
void ReadDiagramOptions(KeyReader& read, ProjectModel& m);
void WritePrintAndReflectances(const ProjectModel& m, ProfileFile& f);
void ReadPrintAndReflectances(KeyReader& read, ProjectModel& m);

}  // namespace veltaro
