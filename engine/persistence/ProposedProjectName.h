#pragma once

#include <string>
#include <string_view>

namespace veltaro {

// The file name the save dialog proposes: the current project file with the extension ".KRV".
// A name already ending in ".krv" in any letter case keeps its own spelling, since on a
// case-sensitive file system another spelling would be a second file beside the first. A project
// never saved or loaded proposes nothing, and the dialog's default extension completes what the
// user types.
std::string ProposedProjectName(std::string_view projectFileName);

}  // namespace veltaro
