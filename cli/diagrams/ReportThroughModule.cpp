// veltaro-cli report draws its pages with Qt: the command runs in the drawing module.

#include <cstdio>

#include "cli/core/ExitStatus.h"
#include "cli/diagrams/DrawingModule.h"
#include "cli/printing/ReportCommand.h"

namespace veltaro::cli {

int RunReportCommand(const std::vector<std::string>& args) {
  std::string failure;
  const DrawingEntries* module = DrawingModule(failure);
  if (module == nullptr) {
    std::fprintf(stderr, "veltaro-cli report: %s\n", failure.c_str());
    return kExitRefused;
  }
  return module->report(args);
}

}  // namespace veltaro::cli
