#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/CalcKind.h"
#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProjectReadHooks.h"

namespace veltaro::cli {

// What became of the IES files while a project was read with nobody to ask: the files that were
// not found (each request given up), and those that were found but could not be read.
struct IesFileTrouble {
  std::vector<LocateFileRequest> missing;
  std::vector<std::pair<std::string, Message>> unreadable;  // the path and the reader's message
};

// Opens the project at `path` as the application would, except that a missing IES file is
// recorded in `trouble` instead of being asked for. A path that names no file fails with
// "File %s does not exist!"; an unreadable or damaged file with the reader's message.
Status OpenProjectForBatch(ProjectModel& model, const std::string& path, IesFileTrouble& trouble);

// One message for every IES file that a calculation of `kind` needs and lacks: the files of the
// types its luminaires use (the quick layout and the roadway always need theirs), each naming the
// file and the kind's label. Empty when the calculation can go ahead.
std::vector<std::string> IesFileProblems(const ProjectModel& model, CalcKind kind,
                                         const IesFileTrouble& trouble);

}  // namespace veltaro::cli
