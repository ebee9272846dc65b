#include "engine/persistence/GlareObserverKeys.h"

#include <algorithm>
#include <string>

namespace veltaro {

namespace {

constexpr const char* kCountSection = "General";
constexpr const char* kCountKey = "NumGlareObservers";

std::string ObserverSection(size_t n) {
  return "GlareObserver" + std::to_string(n);
}

}  // namespace

void WriteGlareObservers(const ProjectModel& model, ProfileFile& file) {
  const size_t count = std::min(model.GlareObservers.size(), kMaxGlareObservers);
  if (count == 0 && !file.HasKey(kCountSection, kCountKey)) return;
  file.WriteInteger(kCountSection, kCountKey, static_cast<int>(count));
  for (size_t n = 1; n <= count; ++n) {
    const GlareObserverPlacement& o = model.GlareObservers[n - 1];
    const std::string section = ObserverSection(n);
    file.WriteFloat(section, "x", o.x);
    file.WriteFloat(section, "y", o.y);
    file.WriteFloat(section, "Direction", o.Direction);
    file.WriteBool(section, "Standing", o.Standing);
  }
}

void ReadGlareObservers(KeyReader& read, const ProfileFile& file, ProjectModel& model) {
  if (!read.ok()) return;
  const int stored = file.ReadInteger(kCountSection, kCountKey, 0);
  const size_t count = std::min(static_cast<size_t>(std::max(stored, 0)), kMaxGlareObservers);
  std::vector<GlareObserverPlacement> observers(count);
  for (size_t n = 1; n <= count && read.ok(); ++n) {
    GlareObserverPlacement& o = observers[n - 1];
    const std::string section = ObserverSection(n);
    read.Real(section, "x", "0.0", o.x);
    read.Real(section, "y", "0.0", o.y);
    read.Real(section, "Direction", "0.0", o.Direction);
    read.Bool(section, "Standing", false, o.Standing);
  }
  if (read.ok()) model.GlareObservers = std::move(observers);
}

}  // namespace veltaro
