#include <cstdio>

#include "core/Commands.h"

namespace veltaro::cli {

int RunProjectCommand(const std::vector<std::string>&) {
  std::fputs("veltaro-cli project: not built yet\n", stderr);
  return 1;
}

}  // namespace veltaro::cli
