#pragma once

#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

// Section "PrintCourts" of a project file: for each kind that has an answer, "<list prefix>" the
// item and "<list prefix>Text" its text. A project without the section has no answers.
void WriteCourtAnswers(const ProjectModel& model, ProfileFile& file);
void ReadCourtAnswers(const ProfileFile& file, ProjectModel& model);

}  // namespace veltaro
