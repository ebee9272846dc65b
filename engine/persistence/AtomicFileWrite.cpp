#include "engine/persistence/AtomicFileWrite.h"

#include "engine/persistence/OutputFiles.h"

namespace veltaro {

std::string UnableToWriteMessage(std::string_view path) {
  return "Unable to write to " + std::string(path);
}

Status WriteFileAtomically(const std::string& path, std::string_view contents) {
  OutputFiles files;
  if (Status added = files.Add(path, std::string(contents)); !added) return added;
  return files.Commit();
}

}  // namespace veltaro
