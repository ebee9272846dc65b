#include "engine/persistence/RecoveryFile.h"

#include <filesystem>
#include <system_error>

#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectFile.h"

namespace veltaro {

namespace {

constexpr std::string_view kSection = "Recovery";

}  // namespace

std::string RecoveryFilePath(std::string_view settingsPath) {
  return (std::filesystem::path(settingsPath).parent_path() / kRecoveryFileName).string();
}

Status WriteRecoveryFile(const ProjectModel& model, const std::string& path) {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  // A fresh file: lines left from an older recovery would only confuse the reader.
  ProfileFile file;
  WriteProject(model, file);
  file.WriteString(kSection, "ProjectFileName", model.ProjectFileName);
  file.WriteString(kSection, "PathToIESFiles", model.PathToIESFiles);
  return file.Save(path);
}

std::optional<RecoveredProject> PeekRecoveryFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  Result<ProfileFile> file = ProfileFile::Load(path);
  // Only what a recovery save writes is offered: another file by that name (a picture renamed,
  // a file cut short before its first section) would open as an empty project.
  if (!file || !file->HasSection("Project") || !file->HasKey(kSection, "ProjectFileName"))
    return std::nullopt;
  return RecoveredProject{file->ReadString("Project", "Name", kUnnamedProjectName),
                          file->ReadString(kSection, "ProjectFileName", "")};
}

Status ReadRecoveryFile(ProjectModel& model, const std::string& path,
                        const ProjectReadHooks& hooks) {
  Result<ProfileFile> file = ProfileFile::Load(path);
  if (!file) return Status::Fail(file.message());
  ProjectModel staged = model;
  // The working folder first: IES files that moved are looked for where the project was.
  staged.PathToIESFiles = file->ReadString(kSection, "PathToIESFiles", staged.PathToIESFiles);
  Status status = ReadProject(staged, file.value(), hooks);
  if (!status) return status;
  staged.ProjectFileName = file->ReadString(kSection, "ProjectFileName", "");
  model = std::move(staged);
  return status;
}

}  // namespace veltaro
