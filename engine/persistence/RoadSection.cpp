#include "engine/persistence/RoadSection.h"

#include <string>

#include "engine/core/RoadDescription.h"
#include "engine/core/RoadSurface.h"

namespace veltaro {

namespace {

constexpr std::string_view kSection = "Road";

bool IsDefault(const RoadDescription& r) {
  const RoadDescription d;
  return r.Lanes == d.Lanes && r.Surface == d.Surface && r.Q0 == d.Q0 &&
         r.ObserverAge == d.ObserverAge && r.LightingClass == d.LightingClass &&
         r.C0Rotation == d.C0Rotation;
}

}  // namespace

void WriteRoadSection(const ProjectModel& m, ProfileFile& f) {
  const RoadDescription& r = m.Road;
  if (IsDefault(r)) return;
  f.WriteInteger(kSection, "Lanes", r.Lanes);
  f.WriteString(kSection, "Surface", r.Surface);
  f.WriteFloat(kSection, "Q0", r.Q0);
  f.WriteFloat(kSection, "ObserverAge", r.ObserverAge);
  f.WriteString(kSection, "LightingClass", r.LightingClass);
  f.WriteFloat(kSection, "C0Rotation", r.C0Rotation);
}

void ReadRoadSection(KeyReader& read, ProjectModel& m) {
  RoadDescription r;
  read.Integer(kSection, "Lanes", r.Lanes, r.Lanes);
  read.Text(kSection, "Surface", r.Surface, r.Surface);
  read.Real(kSection, "Q0", "0", r.Q0);
  read.Real(kSection, "ObserverAge", "23", r.ObserverAge);
  read.Text(kSection, "LightingClass", "", r.LightingClass);
  read.Real(kSection, "C0Rotation", "0", r.C0Rotation);
  if (!read.ok()) return;
  if (const Status s = CheckRoadDescription(r); !s) {
    // Name the key at fault as the other refused values do.
    const char* key = r.Lanes < 1 || r.Lanes > kMaxLanes ? "Lanes"
                      : s.message.text == kAgeOutOfRange ? "ObserverAge"
                      : s.message.text == kQ0NotPositive ? "Q0"
                                                         : "C0Rotation";
    const char* defaultText = key[0] == 'L' ? "2" : key[0] == 'O' ? "23" : "0";
    read.Refuse(kSection, key, defaultText, s.message.text);
    return;
  }
  m.Road = std::move(r);
}

}  // namespace veltaro
