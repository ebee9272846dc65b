#pragma once

#include <string>
#include <string_view>

#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProjectReadHooks.h"

namespace veltaro {

// The file-name part of a stored path: after the last slash or backslash, so that projects saved
// on Windows ("C:\Lighting\IES\LUM1.IES") give "LUM1.IES".
std::string StoredFileNamePart(std::string_view path);

// "File %s for %s not found.  Please locate this file or select an alternative."
std::string MissingIESFileMessage(std::string_view fileName, std::string_view label);

// The reader's message about the file `path` of slot `slot`: its text as the reader gave it
// ("Bad IES File"), its detail with the file, the kind's label and the slot before the reason
// ("/p/road.ies for Roadway Calcs (slot 26): the file ends before its candela table is
// complete"). A text that names the file already gets the reason, then the label and the slot.
Message UnreadableIESFile(std::string_view path, int slot, const Message& reader);

// Slot n names a file that does not exist. Looks in PathToIESFiles for a file of the same name
// (the exact name first, then one that differs only in letter case) and re-points the slot there
// without a word; otherwise asks through hooks.locate, and a chosen file becomes the slot's file
// and its folder the working folder. True when the slot's file name now names a file to read.
bool LocateMissingIESFile(ProjectModel& model, int n, const ProjectReadHooks& hooks);

}  // namespace veltaro
