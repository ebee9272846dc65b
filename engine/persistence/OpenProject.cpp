#include "engine/persistence/OpenProject.h"

#include <filesystem>
#include <system_error>

#include "engine/persistence/History.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectFile.h"

namespace veltaro {

namespace fs = std::filesystem;

Status OpenProject(ProjectModel& model, const std::string& path, const ProjectReadHooks& hooks) {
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
  Status status = ReadProject(staged, file.value(), hooks);
  if (status) model = std::move(staged);
  return status;
}

Status OpenHistoryEntry(ProjectModel& model, std::string_view caption,
                        const ProjectReadHooks& hooks) {
  const std::string path = HistoryEntryPath(caption);
  if (path.empty()) return Status::Fail(Message::Error("File  does not exist!"));
  return OpenProject(model, path, hooks);
}

}  // namespace veltaro
