#include "engine/persistence/OpenProjectUnattended.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>

#include "engine/core/FileText.h"
#include "engine/persistence/MissingIESFile.h"
#include "engine/persistence/OpenProject.h"

namespace veltaro {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

constexpr const char* kNothing = "does not exist";

// Why a path holds no IES file to read.
std::string WhatIsThere(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ELOOP) return "is a loop of symbolic links";
    if (errno != ENOENT && errno != ENOTDIR) return "cannot be reached: " + SystemErrorText(errno);
    return kNothing;
  }
  if (S_ISDIR(st.st_mode)) return "is a directory";
  return "is not a regular file";
}

}  // namespace

std::string WhyNoPhotometry(int n, const std::string& stored, const PhotometryTrouble& trouble,
                            std::string_view label) {
  for (const LocateFileRequest& request : trouble.missing) {
    if (request.slot != n) continue;
    std::string looked = request.initialFolder;
    if (!looked.empty() && looked.back() != '/') looked += '/';
    looked += request.fileName;
    const std::string head =
        "File " + request.fileName + " for " + std::string(label) + " not found: ";
    const std::string there = WhatIsThere(request.storedPath);
    if (looked == request.storedPath || request.initialFolder.empty())
      return head + request.storedPath + " " + there + ".";
    const std::string beside = WhatIsThere(looked);
    if (there == kNothing && beside == kNothing)
      return head + "neither " + request.storedPath + " nor " + looked + " exists.";
    return head + request.storedPath + " " + there + " and " + looked + " " + beside + ".";
  }
  // The reader was given either the stored path or the file of that name beside the project.
  const std::string name = Lower(StoredFileNamePart(stored));
  for (const auto& [path, message] : trouble.unreadable) {
    if (Lower(StoredFileNamePart(path)) != name) continue;
    return UnreadableIESFile(path, n, message).FullText();
  }
  return "IES file " + stored + " for " + std::string(label) + " cannot be read.";
}

Status OpenProjectUnattended(ProjectModel& model, const std::string& path,
                             PhotometryTrouble& trouble) {
  ProjectReadHooks hooks;
  hooks.locate = [&trouble](const LocateFileRequest& request) -> std::optional<std::string> {
    trouble.missing.push_back(request);
    return std::nullopt;
  };
  hooks.readIES = [&trouble](SlotPhotometry& slot, const std::string& file) {
    Status read = ReadPhotometricFile(slot, file);
    if (!read) trouble.unreadable.emplace_back(file, read.message);
    return read;
  };
  // The reader's own words arrive through readIES above; the calculation decides what matters.
  hooks.show = [](const Message&) {};
  hooks.warn = [&trouble](const Message& warning) { trouble.warnings.push_back(warning); };
  return OpenProject(model, path, hooks);
}

}  // namespace veltaro
