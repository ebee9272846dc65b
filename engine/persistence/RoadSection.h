#pragma once

#include "engine/core/ProjectModel.h"
#include "engine/persistence/KeyReader.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

// The road lighting keys, in a section of their own ([Road]): Lanes, Surface, Q0, ObserverAge,
// LightingClass, C0Rotation. A project without the section reads the defaults; the section is
// written only when the description differs from them, so that a project that never used it is
// saved as it always was.
void WriteRoadSection(const ProjectModel& m, ProfileFile& f);
void ReadRoadSection(KeyReader& read, ProjectModel& m);

}  // namespace veltaro
