#include "engine/persistence/ProjectSnapshot.h"

#include "engine/persistence/ProjectFile.h"

namespace veltaro {

std::string ProjectSnapshot(const ProjectModel& model) {
  ProfileFile file;
  WriteProject(model, file);
  return file.Text();
}

std::string ProjectSnapshotAsRead(const ProjectModel& model, const ProfileFile& file,
                                  std::span<const int> locatedSlots) {
  ProfileFile written;
  WriteProject(model, written);
  for (const int n : locatedSlots) {
    const std::string section = "Luminaire" + std::to_string(n);
    written.WriteString(section, "FileName", file.ReadString(section, "FileName", ""));
  }
  return written.Text();
}

}  // namespace veltaro
