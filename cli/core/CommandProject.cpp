#include "cli/core/CommandProject.h"

#include "cli/core/CommandMessage.h"

namespace veltaro::cli {

bool OpenCommandProject(std::string_view command, const std::string& path, ProjectModel& model,
                        PhotometryTrouble& trouble) {
  if (const Status opened = OpenProjectUnattended(model, path, trouble); !opened) {
    PrintCommandMessage(command, opened.message.FullText());
    return false;
  }
  for (const Message& warning : trouble.warnings) PrintCommandMessage(command, warning.FullText());
  return true;
}

}  // namespace veltaro::cli
