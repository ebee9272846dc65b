#include "engine/core/ReachablePath.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace veltaro {

std::string ReachablePath(const std::string& path) {
  if (path.size() < PATH_MAX || path.empty() || path.front() != '/') return path;
  // getcwd with no buffer allocates what the working folder needs, beyond PATH_MAX too.
  const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
  if (!cwd) return path;
  std::string folder = cwd.get();
  if (folder.empty() || folder == "/") return path;
  folder += '/';
  if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) return path;
  return path.substr(folder.size());
}

}  // namespace veltaro
