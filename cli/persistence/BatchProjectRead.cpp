#include "cli/persistence/BatchProjectRead.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/editors/PointByPointCommit.h"
#include "engine/outdoor/OutdoorGrid.h"
#include "engine/persistence/MissingIESFile.h"
#include "engine/persistence/OpenProject.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro::cli {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string NoFileForSingleSlot(CalcKind kind) {
  return kind == CalcKind::Roadway ? "Please select an IES File for the Luminaire Type"
                                   : "Please load an IES File.";
}

// Why slot n holds no file after the read. `stored` is the name the project gives it.
std::string WhyNoFile(int n, const std::string& stored, const IesFileTrouble& trouble,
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
           (message.text.empty() ? std::string("Bad IES File") : message.text);
  }
  return "IES file " + stored + " for " + std::string(label) + " cannot be read.";
}

}  // namespace

Status OpenProjectForBatch(ProjectModel& model, const std::string& path, IesFileTrouble& trouble) {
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

std::vector<std::string> IesFileProblems(const ProjectModel& model, CalcKind kind,
                                         const IesFileTrouble& trouble) {
  const CalcKindInfo& info = Info(kind);
  // Placements per slot of the kind; the quick layout and the roadway need their one file even
  // before there are luminaires, as their dialogs do.
  std::array<int, PhotometrySlots::kCount + 1> uses{};
  const PlacementList& list = model.List(kind);
  for (int i = 0; i < ClampPlacementCount(list.Count); ++i) {
    const int type = list[i].Type;
    if (type >= info.firstSlot && type <= info.lastSlot) ++uses[static_cast<size_t>(type)];
  }
  const bool single = info.firstSlot == info.lastSlot;
  if (single) uses[static_cast<size_t>(info.firstSlot)] = std::max(1, uses[info.firstSlot]);

  std::vector<std::string> problems;
  std::optional<ProfileFile> file;
  for (int n = info.firstSlot; n <= info.lastSlot; ++n) {
    if (uses[static_cast<size_t>(n)] == 0 || model.Slots[n].HasFile()) continue;
    if (!file) {
      Result<ProfileFile> loaded = ProfileFile::Load(model.ProjectFileName);
      file = loaded ? std::move(loaded.value()) : ProfileFile();
    }
    const std::string stored = file->ReadString("Luminaire" + std::to_string(n), "FileName", "");
    const std::string label(info.label);
    if (!stored.empty())
      problems.push_back(WhyNoFile(n, stored, trouble, label));
    else if (single)
      problems.push_back(label + ": " + NoFileForSingleSlot(kind));
    else
      problems.push_back(
          label + ": " +
          TypeWithoutFileMessage(n - info.firstSlot + 1, uses[static_cast<size_t>(n)]));
  }
  return problems;
}

}  // namespace veltaro::cli
