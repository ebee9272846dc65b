#include "engine/persistence/ProposedProjectName.h"

#include "engine/core/TextRoutines.h"

namespace veltaro {

std::string ProposedProjectName(std::string_view projectFileName) {
  if (projectFileName.empty()) return {};
  std::string name(projectFileName);
  const size_t slash = name.find_last_of("/\\");
  const size_t dot = name.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  if (hasExtension) {
    if (AsciiUpperCase(name.substr(dot)) == ".KRV") return name;
    name.erase(dot);
  }
  return name + ".KRV";
}

}  // namespace veltaro
