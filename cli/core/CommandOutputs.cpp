#include "cli/core/CommandOutputs.h"

#include "cli/core/CommandMessage.h"
#include "cli/core/Commands.h"
#include "engine/persistence/ProjectFile.h"

namespace veltaro::cli {

void CommandOutputs::ProtectProject(const std::string& path, const ProjectModel& model) {
  files_.Protect(path, "the project file");
  ProtectPhotometryFiles(model, files_);
}

bool CommandOutputs::Add(const std::string& path, std::string contents) {
  const Status added = path == kStandardOutputName ? files_.AddStandardOutput(std::move(contents))
                                                   : files_.Add(path, std::move(contents));
  if (!added) PrintCommandMessage(command_, added.message.FullText());
  return added.ok;
}

bool CommandOutputs::Commit() {
  const Status written = files_.Commit();
  if (!written) PrintCommandMessage(command_, written.message.FullText());
  return written.ok;
}

}  // namespace veltaro::cli
