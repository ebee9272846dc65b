#include "engine/core/DataFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace veltaro {
namespace {

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The folder of the running program, from the kernel rather than argv[0], which may be a bare
// name found on PATH.
std::string ProgramFolder() {
  std::string buffer(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return {};
  buffer.resize(static_cast<size_t>(length));
  const size_t slash = buffer.rfind('/');
  return slash == std::string::npos ? std::string() : buffer.substr(0, slash);
}

}  // namespace

std::vector<std::string> DataFolders() {
  std::vector<std::string> folders;
  if (const char* own = std::getenv("VELTARO_DATA_DIR"); own != nullptr && *own != '\0') {
    folders.emplace_back(own);
  }
  if (const std::string program = ProgramFolder(); !program.empty()) {
    folders.push_back(program + "/../share/veltaro/data");
  }
#ifdef VELTARO_SOURCE_DATA_DIR
  folders.emplace_back(VELTARO_SOURCE_DATA_DIR);
#endif
  return folders;
}

Result<std::string> FindDataFile(std::string_view relativePath) {
  const std::vector<std::string> folders = DataFolders();
  std::string searched;
  for (const std::string& folder : folders) {
    std::string path = folder + "/" + std::string(relativePath);
    if (IsRegularFile(path)) return path;
    searched += (searched.empty() ? "" : ", ") + folder;
  }
  return Message::Error("Data table not found")
      .WithDetail(std::string(relativePath) + ": in none of " +
                  (searched.empty() ? std::string("(no data folder)") : searched));
}

}  // namespace veltaro
