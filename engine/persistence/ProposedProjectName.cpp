#include "engine/persistence/ProposedProjectName.h"

#include <cctype>

namespace veltaro {

std::string ProposedProjectName(std::string_view projectFileName) {
  if (projectFileName.empty()) return {};
  std::string name(projectFileName);
  const size_t slash = name.find_last_of("/\\");
  const size_t dot = name.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  if (hasExtension) {
    std::string extension = name.substr(dot);
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (extension == ".KRV") return name;
    name.erase(dot);
  }
  return name + ".KRV";
}

}  // namespace veltaro
