#include "engine/persistence/OpenProject.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/persistence/History.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectFile.h"
#include "engine/persistence/ProjectSnapshot.h"

namespace veltaro {

namespace fs = std::filesystem;

Status OpenProject(ProjectModel& model, const std::string& path, const ProjectReadHooks& hooks,
                   std::string* snapshotAsRead) {
  std::error_code ec;
  fs::path absolute = fs::absolute(fs::path(path), ec);
  if (ec) absolute = fs::path(path);
  absolute = absolute.lexically_normal();

  Result<ProfileFile> file = ProfileFile::LoadExisting(absolute.string());
  if (!file) return Status::Fail(file.message());
  if (!HoldsAProject(file.value()))
    return Status::Fail(Message::Error(NotAProjectMessage(absolute.string())));

  ProjectModel staged = model;
  staged.ProjectFileName = absolute.string();
  staged.PathToIESFiles = absolute.parent_path().string();
  if (staged.PathToIESFiles.empty() || staged.PathToIESFiles.back() != '/')
    staged.PathToIESFiles += '/';
  std::vector<int> located;
  ProjectReadHooks watched = hooks;
  if (hooks.locate) {
    watched.locate = [&](const LocateFileRequest& request) {
      std::optional<std::string> chosen = hooks.locate(request);
      if (chosen && !chosen->empty()) located.push_back(request.slot);
      return chosen;
    };
  }
  Status status = ReadProject(staged, file.value(), watched);
  if (!status) return status;
  if (snapshotAsRead) *snapshotAsRead = ProjectSnapshotAsRead(staged, file.value(), located);
  model = std::move(staged);
  return status;
}

Status OpenHistoryEntry(ProjectModel& model, std::string_view caption,
                        const ProjectReadHooks& hooks, std::string* snapshotAsRead) {
  const std::string path = HistoryEntryPath(caption);
  if (path.empty()) return Status::Fail(Message::Error("File  does not exist!"));
  return OpenProject(model, path, hooks, snapshotAsRead);
}

}  // namespace veltaro
