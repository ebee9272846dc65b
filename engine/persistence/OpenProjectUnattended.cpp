#include "engine/persistence/OpenProjectUnattended.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/persistence/MissingIESFile.h"
#include "engine/persistence/OpenProject.h"

namespace veltaro {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string WhyNoPhotometry(int n, const std::string& stored, const PhotometryTrouble& trouble,
                            std::string_view label) {
  for (const LocateFileRequest& request : trouble.missing) {
    if (request.slot != n) continue;
    std::string looked = request.initialFolder;
    if (!looked.empty() && looked.back() != '/') looked += '/';
    return "File " + request.fileName + " for " + std::string(label) + " not found: neither " +
           request.storedPath + " nor " + looked + request.fileName + " exists.";
  }
  // The reader was given either the stored path or the file of that name beside the project.
  const std::string name = Lower(StoredFileNamePart(stored));
  for (const auto& [path, message] : trouble.unreadable) {
    if (Lower(StoredFileNamePart(path)) != name) continue;
    return "IES file " + path + " for " + std::string(label) + " cannot be read: " +
           (message.text.empty() ? std::string("Bad IES File") : message.FullText());
  }
  return "IES file " + stored + " for " + std::string(label) + " cannot be read.";
}

Status OpenProjectUnattended(ProjectModel& model, const std::string& path,
                             PhotometryTrouble& trouble) {
  std::error_code ec;
  // A missing file would open as an empty project: say so instead.
  if (!std::filesystem::is_regular_file(path, ec))
    return Status::Fail(Message::Error("File " + path + " does not exist!"));

  ProjectReadHooks hooks;
  hooks.locate = [&trouble](const LocateFileRequest& request) -> std::optional<std::string> {
    trouble.missing.push_back(request);
    return std::nullopt;
  };
  hooks.readIES = [&trouble](IESFileData& slot, const std::string& file) {
    Status read = ReadIESFile(slot, file);
    if (!read) trouble.unreadable.emplace_back(file, read.message);
    return read;
  };
  // The reader's own words arrive through readIES above; the calculation decides what matters.
  hooks.show = [](const Message&) {};
  return OpenProject(model, path, hooks);
}

}  // namespace veltaro
