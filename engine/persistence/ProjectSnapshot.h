#pragma once

#include <span>
#include <string>

#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

// What the project writer would write for `model` into an empty file. Two models with the same
// snapshot save to the same file, so a project differs from its file exactly when its snapshot
// differs from the one taken when the file was read or last written. Comparing what would be
// written needs no word from the dialogs that change the model, and counts only what the file
// keeps.
std::string ProjectSnapshot(const ProjectModel& model);

// The snapshot of a model just read from `file`, with the IES file names of `locatedSlots` as the
// file holds them. Those are the files the user located by hand: that choice is work the file
// does not have yet, so the project differs from its file until it is saved. Files found beside
// the project without asking, and those given up, are found (or missed) the same way next time
// and leave nothing of the user's at stake.
std::string ProjectSnapshotAsRead(const ProjectModel& model, const ProfileFile& file,
                                  std::span<const int> locatedSlots);

}  // namespace veltaro
