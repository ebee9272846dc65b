#include <cstdio>

#include "core/Commands.h"

namespace veltaro::cli {

int RunIesCommand(const std::vector<std::string>&) {
  std::fputs("veltaro-cli ies: not built yet\n", stderr);
  return 1;
}

}  // namespace veltaro::cli
