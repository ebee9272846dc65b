#pragma once

#include "engine/core/ProjectModel.h"
#include "engine/persistence/KeyReader.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

// The project keys of the glare observers: NumGlareObservers in [General], then a section
// [GlareObserver<n>] each with x, y, Direction and Standing. A project without them has none, and
// one saved without observers gets no such keys unless it had them, so that older projects read,
// compute and save exactly as before.
void WriteGlareObservers(const ProjectModel& model, ProfileFile& file);
// Reads them into model.GlareObservers (at most kMaxGlareObservers); a value that does not read
// stops the read as any other key's does.
void ReadGlareObservers(KeyReader& read, const ProfileFile& file, ProjectModel& model);

}  // namespace veltaro
