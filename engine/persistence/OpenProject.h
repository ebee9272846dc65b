#pragma once

#include <string>
#include <string_view>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProjectReadHooks.h"

namespace veltaro {

// Makes `path` the current project file and reads it: ProjectFileName becomes the absolute path,
// PathToIESFiles its folder with a trailing separator (so IES files lying beside the project are
// found without a prompt), then every value of the file. The values are read into a copy that
// replaces the model only when the whole file has been read, so a read that fails leaves the
// model, its file name and working folder included, as it was: a missing file fails with "File %s
// does not exist!", anything that is no regular file, or is too large, with "Unable to read %s"
// and what it is, a file with none of the project's sections with "<path> is not a Veltaro
// project file", a value that is no number or cannot be used as ReadProjectFile says. On success
// the caller puts ProjectFileName at the top of the history (PushRecentProject), shows the
// project's Name in its caption and sets the plot menu's check marks from the flags just read.
// `snapshotAsRead`, when given, receives the project's snapshot as read (ProjectSnapshotAsRead,
// with the files the user located), to tell later whether the project still is what its file
// says.
Status OpenProject(ProjectModel& model, const std::string& path, const ProjectReadHooks& hooks = {},
                   std::string* snapshotAsRead = nullptr);

// A history entry's action: its caption without the "&1: " numbering names the project. A file
// that no longer exists fails with "File %s does not exist!" and changes nothing.
Status OpenHistoryEntry(ProjectModel& model, std::string_view caption,
                        const ProjectReadHooks& hooks = {}, std::string* snapshotAsRead = nullptr);

}  // namespace veltaro
